# The Debian package: what the install rules install, with the copyright and the changelog, and
# Depends worked out by dpkg-shlibdeps from the libraries the program links. scripts/package
# builds it.
include(GNUInstallDirs)

# The changelog's newest entry is this version on its release date; older entries keep their own.
execute_process(COMMAND date -uRd "${FENRA_RELEASE_DATE} 12:00" OUTPUT_VARIABLE FENRA_RELEASE_TIME
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
fenra_gzip(${CMAKE_BINARY_DIR}/changelog)
add_custom_target(fenra_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_CONTACT "The Fenra developers <fenra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop birthday reminder")
set(CPACK_PACKAGE_DESCRIPTION [=[
Fenra reminds you of the birthdays of your family and friends. One small
window shows today's date, a countdown to a date of your choice, the phase
of the moon, and the birthdays of the last few days, of today and of the
coming days, with the age each person reaches.

It lives in the notification area with a flag that starts turning when a
birthday is near, and can play a sound when someone has a birthday today.
The birthdays are a plain text file, byte-compatible with Fenra for
Windows.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FENRA_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer is opened with the first sound, so no linker record names it for dpkg-shlibdeps;
# Qt's X11 platform plugin is loaded by name, and Fenra cannot open a window without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, qt6-qpa-plugins")
# MIDI sounds need a sound font, Wayland sessions Qt's plugin, the help's browser xdg-open, and
# the lists' "Courier New" the metric-compatible Liberation Mono.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "timgm6mb-soundfont | sf3-soundfont-gm, qt6-wayland, xdg-utils, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
