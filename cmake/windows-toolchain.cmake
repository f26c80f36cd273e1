# Cross-compiling for 64-bit Windows on Debian with MinGW-w64. The posix
# thread model, since Qt's threads and the C++ library's need it. Used both to
# build Qt for Windows (tools/windows/build-qt) and to build the program
# against it (the `windows` configure preset).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# Qt for Windows, as tools/windows/build-qt installs it; its code generators
# (moc, uic, rcc) are the host's, from the same Qt version.
set(VELANDRA_WINDOWS_CACHE "$ENV{HOME}/.cache/velandra-windows" CACHE PATH
    "Where tools/windows/build-qt keeps Qt and SQLite for Windows")
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools a cross build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "The host Qt's CMake packages, in Debian's multiarch folder")

# Libraries, headers and CMake packages only from MinGW's tree and the cache,
# never the host's; programs only from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${VELANDRA_WINDOWS_CACHE}/qt)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
