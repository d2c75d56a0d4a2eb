# Installing Fenra: its two programs with a launcher that starts them in the user's data folder,
# the help page, the desktop entry and the flag icon at every size it is drawn.
include(GNUInstallDirs)

set(FENRA_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/fenra)
set(FENRA_HELP_DIR ${CMAKE_INSTALL_DATADIR}/fenra)

# The launcher finds the program and the help page from its own place, so that the installed
# tree may be moved or staged under another prefix.
file(RELATIVE_PATH FENRA_PROGRAM_FROM_LAUNCHER ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_LIBEXECDIR}/fenra/fenra)
file(RELATIVE_PATH FENRA_HELP_FROM_LAUNCHER ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/fenra/fenra.htm)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fenra-launcher.in ${CMAKE_BINARY_DIR}/fenra-launcher
    @ONLY)

# The command finds the window program beside itself.
install(TARGETS fenra fenra_window RUNTIME DESTINATION ${FENRA_PROGRAM_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/fenra-launcher DESTINATION ${CMAKE_INSTALL_BINDIR}
    RENAME fenra)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/fenra.htm DESTINATION ${FENRA_HELP_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/ICON_1.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME fenra.png)
foreach(size 64 128)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${size}/ICON_1.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME fenra.png)
endforeach()

# The desktop entry names the launcher by its full path under the prefix of the install run.
if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR})
    set(launcher_path "${CMAKE_INSTALL_BINDIR}/fenra")
else()
    set(launcher_path "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/fenra")
endif()
install(CODE "
    set(FENRA_LAUNCHER \"${launcher_path}\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/fenra.desktop.in\"
        \"${CMAKE_BINARY_DIR}/fenra.desktop\" @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/fenra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
