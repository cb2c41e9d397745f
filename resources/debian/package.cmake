# The Debian package, made by CPack from what `cmake --install` puts under /usr:
#   cpack --config build/CPackConfig.cmake -B build/package   (scripts/package.sh does it all)
# gives ostrik_<version>_<arch>.deb. The version is that of project(); the dependencies are
# read off the binaries by dpkg-shlibdeps.
#
# Lintian's warnings that remain, one line each (tests/package/package_test.sh fails on any
# other warning or on an error):
set(OSTRIK_LINTIAN_ACCEPTED
)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrik)
set(CPACK_PACKAGE_VENDOR "Telvanor Audio")
set(CPACK_PACKAGE_CONTACT "Telvanor Audio <ostrik@telvanoraudio.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://telvanoraudio.example")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tempo calculator for music producers")
# The long description, as Debian shows it: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Type the tempo of a track in beats per minute and Ostrik shows the length in
milliseconds of every note from the whole note down to the 1/512 note,
straight, dotted and triplet, in a small window beside the DAW.

From that tempo it also gives compressor attack, hold and release times,
reverb pre-delay, decay and early-reflection times, the frequency of any note
in any octave and the first harmonics of a note. A click on any value copies
it to the clipboard, ready to paste into a plug-in.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Checks, when the package is made, that the changelog names this version.
set(OSTRIK_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake.in
               ${CMAKE_BINARY_DIR}/package_checks.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/package_checks.cmake)
include(CPack)
