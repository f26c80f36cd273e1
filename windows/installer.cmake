# The installer, from CPack's NSIS generator: the program's folder under
# Program Files, a Start-menu shortcut, a desktop shortcut if the user wants
# one, job files (*.velandra) opened by the program, and an uninstaller that
# removes all of it. Shortcuts take their working folder from SetOutPath,
# which here is the program's folder, where it finds its data.
set(CPACK_NSIS_PACKAGE_NAME "Velandra ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Velandra ${PROJECT_VERSION}")
# CPack's installers are 32-bit by default, which cannot write a 64-bit
# program's place; the 64-bit target also runs under Debian's 64-bit Wine.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/velandra.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/velandra.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME velandra.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN velandra.exe)
set(CPACK_NSIS_CREATE_ICONS_EXTRA [[
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Velandra.lnk" "$INSTDIR\velandra.exe"
]])
set(CPACK_NSIS_DELETE_ICONS_EXTRA [[
    Delete "$SMPROGRAMS\$MUI_TEMP\Velandra.lnk"
]])
# A silent install (/S) makes no desktop shortcut.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
    SetOutPath "$INSTDIR"
    MessageBox MB_YESNO|MB_ICONQUESTION "Creare un collegamento a Velandra sul desktop?" /SD IDNO IDNO velandra_no_desktop
    CreateShortCut "$DESKTOP\Velandra.lnk" "$INSTDIR\velandra.exe"
    velandra_no_desktop:
    WriteRegStr SHCTX "Software\Classes\.velandra" "" "Velandra.Pratica"
    WriteRegStr SHCTX "Software\Classes\Velandra.Pratica" "" "Pratica Velandra"
    WriteRegStr SHCTX "Software\Classes\Velandra.Pratica\DefaultIcon" "" "$INSTDIR\velandra.exe,0"
    WriteRegStr SHCTX "Software\Classes\Velandra.Pratica\shell\open\command" "" '"$INSTDIR\velandra.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
    Delete "$DESKTOP\Velandra.lnk"
    ReadRegStr $0 SHCTX "Software\Classes\.velandra" ""
    StrCmp $0 "Velandra.Pratica" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.velandra"
    DeleteRegKey SHCTX "Software\Classes\Velandra.Pratica"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]])
