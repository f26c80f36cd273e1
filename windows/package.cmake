# The Windows package: one folder that holds the program and everything it
# loads, laid out as Qt's windeployqt lays it out, as a zip and as an
# installer. The program reads its database and icons from the working
# directory, so it runs from this folder.
#
# The DLLs are listed by hand: CMake's own collection of a program's DLLs
# does not work in a cross build from Linux. The list is what
# `x86_64-w64-mingw32-objdump -p` shows the program and the DLLs loading,
# beyond Windows' own; the smoke test checks that none is missing.
set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})

install(TARGETS velandra RUNTIME DESTINATION .)
install(FILES
    $<TARGET_FILE:sqlite3>
    ${qt_bin}/Qt6Core.dll
    ${qt_bin}/Qt6Gui.dll
    ${qt_bin}/Qt6Widgets.dll
    ${VELANDRA_MINGW_RUNTIME}
    DESTINATION .)
# Qt loads its Windows platform from here; Fusion, the style the program
# sets, is part of Qt6Widgets.
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION platforms)
# CPack strips only what install(TARGETS) installs: the DLLs are stripped
# here (MinGW's C++ runtime carries its debugging symbols).
install(CODE "set(velandra_strip \"${CMAKE_STRIP}\")")
install(CODE [[
    file(GLOB_RECURSE dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
    execute_process(COMMAND ${velandra_strip} --strip-unneeded ${dlls} COMMAND_ERROR_IS_FATAL ANY)
]])
# Qt's Italian texts, from Debian's qt6-translations-l10n (tools/windows/build-qt
# puts them with Qt): Qt finds them through qt.conf.
install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_it.qm
    DESTINATION translations)
# qt.conf also picks DirectWrite for text (Qt 6.4's default, GDI, draws no
# text in line edits under Wine; DirectWrite draws it on both).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(FILES ${VELANDRA_APP_FILES} DESTINATION .)
# The documents' face is built into the program; its licence goes beside it.
install(FILES ${PROJECT_SOURCE_DIR}/data/fonts/LICENSE DESTINATION . RENAME LICENSE-DejaVu.txt)

set(CPACK_PACKAGE_NAME velandra)
set(CPACK_PACKAGE_VENDOR Velandra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_FILE_NAME velandra-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velandra)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR ZIP)
# The installer's script lines reach NSIS as written, backslashes and all.
set(CPACK_VERBATIM_VARIABLES TRUE)

# The installer, where Debian's nsis is there to build it.
find_program(MAKENSIS_PROGRAM makensis)
if(MAKENSIS_PROGRAM)
    list(APPEND CPACK_GENERATOR NSIS)
    include(${CMAKE_CURRENT_LIST_DIR}/installer.cmake)
endif()
include(CPack)

if(BUILD_TESTING)
    # The zip unpacked and its program started under Wine; see smoke-test.sh.
    add_test(NAME windows_smoke
        COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/smoke-test.sh
            ${CMAKE_BINARY_DIR} "Velandra ${PROJECT_VERSION}")
    set_tests_properties(windows_smoke PROPERTIES TIMEOUT 300)
endif()
