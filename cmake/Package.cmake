# The Debian package: `cpack` in the build folder (scripts/package) makes
# flightgame_<version>_<arch>.deb from the install rules.
set(FLIGHTGAME_PACKAGE_MAINTAINER "The flightgame developers <flightgame@example.org>"
  CACHE STRING "Maintainer named in the Debian package and its changelog")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flightgame)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${FLIGHTGAME_SUMMARY})
set(CPACK_PACKAGE_DESCRIPTION
  "A single-player flight game: own a fleet of aircraft in a hangar and fly
timed missions in ten levels. Pass checkpoints and race gates, destroy
targets, land, meet AI aircraft in dogfights, earn cash and stars, and buy
aircraft, paints and upgrades. The game also runs headless for tests, bots
and scripted replays.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebianLayout.cmake)
set(CPACK_FLIGHTGAME_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FLIGHTGAME_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the font is opened at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)

# Debian wants a changelog beside the copyright file, compressed without a time stamp.
execute_process(COMMAND date --utc --rfc-email --date=${FLIGHTGAME_RELEASE_DATE}
  OUTPUT_VARIABLE FLIGHTGAME_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(packaging/changelog.in changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip --best --no-name --keep --force ${changelog}
  DEPENDS ${changelog}
  COMMENT "Compressing the package's changelog")
add_custom_target(flightgame_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
