# `cpack -G DEB` (scripts/package): huefall_<version>_<arch>.deb, installing under /usr. The
# libraries it needs come from dpkg-shlibdeps, so the package names follow what is really linked;
# the fonts are read at run time and named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huefall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Huefall developers")
set(CPACK_PACKAGE_CONTACT "Huefall developers <packages@huefall.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-ball physics puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Balls of one or two colours fall from spawners; draw lines that the balls roll along into the buckets of their colour before the countdown ends.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")  # the game opens its web pages with xdg-open
include(CPack)
