# The Debian package of the programs, made by CPack's DEB generator from
# the install rules: `cmake --build --preset release --target package`.
# What Debian wants beyond `cmake --install` (the manual pages compressed,
# the copyright file, the changelog) is added to CPack's staging folder by
# cmake/debian_staging.cmake, so that an install from the build keeps the
# pages as they are.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scorby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the scorby developers")
set(CPACK_PACKAGE_CONTACT "scorby developers <maintainers@scorby.example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batting and pitching figures from baseball box scores")
# The paragraph under the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "scorby reads baseball box scores kept as plain text in the old newspaper
wire layout, adds up every batter's and every pitcher's figures over the
games and prints a batting and a pitching report for the players of two
roster files. scorby-league keeps the standings of a rotisserie league of
such rosters, with its CSV, its race by date and a web page, and
scorby-check finds where a box file loses figures.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The C and C++ runtimes the programs need, worked out by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SCORBY_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_SCORBY_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_SCORBY_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_staging.cmake)
include(CPack)
