# The manual page and the AppStream metadata, filled in with the build's version and installed
# beside what install.cmake installs.
include(GNUInstallDirs)

# The date of this version's release, shown by the manual page and the AppStream metadata.
set(FENRA_RELEASE_DATE 2026-12-22)
# Reverse-DNS of the home page's domain; software centres know Fenra by it.
set(FENRA_APPSTREAM_ID org.example.fenra)

# Compresses a file of the build folder as Debian wants it (best compression, no time stamp).
function(fenra_gzip file)
    add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file} VERBATIM)
endfunction()

configure_file(${CMAKE_CURRENT_LIST_DIR}/fenra.1.in ${CMAKE_BINARY_DIR}/fenra.1 @ONLY)
fenra_gzip(${CMAKE_BINARY_DIR}/fenra.1)
add_custom_target(fenra_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/fenra.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/fenra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(metainfo ${CMAKE_BINARY_DIR}/${FENRA_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fenra.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
