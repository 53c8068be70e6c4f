# The Debian package, built by CPack's DEB generator from the installed tree:
#   cpack -G DEB   (in a build folder; `make deb` configures one for it)
# gives perekhod_<version>_<arch>.deb. Its dependencies are the shared libraries
# the executables link, found by dpkg-shlibdeps, and the window's font.

# The release date as the changelog writes it, and as seconds since 1970 for the
# tools that stamp what they make (help2man, CPack): building the same sources
# again gives the same manual pages and the same package, byte for byte.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${PEREKHOD_RELEASE_DATE}
  OUTPUT_VARIABLE PEREKHOD_RELEASE_DATE_RFC5322 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND date -u -d ${PEREKHOD_RELEASE_DATE} +%s
  OUTPUT_VARIABLE PEREKHOD_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_PEREKHOD_RELEASE_EPOCH ${PEREKHOD_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PerekhodCPackProject.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME perekhod)
set(CPACK_PACKAGE_VENDOR "Perekhod developers")
set(CPACK_PACKAGE_CONTACT "${PEREKHOD_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PEREKHOD_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flat pattern of a transition between two round sections")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond its libraries the window needs the font that its layout falls back to
# and that the drawings are lettered in (DejaVu Sans, with Cyrillic), which no
# library dependency brings for certain; Qt's own texts are in Russian only when
# Qt's translations are there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
