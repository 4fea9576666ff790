# `cpack -G DEB` (scripts/package): huefall_<version>_<arch>.deb, installing under /usr. The
# libraries it needs come from dpkg-shlibdeps, so the package names follow what is really linked;
# the fonts are read at run time and named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huefall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Huefall developers")
set(CPACK_PACKAGE_CONTACT "Huefall developers <packages@huefall.invalid>")
# Each package's description starts with its own summary line (CPACK_PACKAGE_DESCRIPTION_SUMMARY
# would be put before both).
set(game_summary "colour-ball physics puzzle game")
# The control file's extended description, in lines of at most 80 characters (CPack begins each
# with a space; "." is an empty line).
set(CPACK_PACKAGE_DESCRIPTION
    "Balls of one or two colours fall from spawners; draw lines that the balls
roll along into the buckets of their colour before the three-minute
countdown ends. Colour filters and gears mix the colours of the balls that
pass them, pipes send balls across the level, and moving bars erase the
lines they meet.
.
The game has 130 levels in four episodes, boosters bought with the gold
won, three themes and eleven languages, and plays in a window with the
mouse, a touch screen or a pen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")  # the game opens its web pages with xdg-open
# Two packages: the game (everything without a component) and huefall-server.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified server)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME huefall)
set(CPACK_DEBIAN_UNSPECIFIED_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${game_summary}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME huefall-server)
set(CPACK_DEBIAN_SERVER_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_SERVER_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_DEBIAN_SERVER_PACKAGE_SUGGESTS "postgresql")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/server/packaging/postinst;${PROJECT_SOURCE_DIR}/server/packaging/prerm")
set(CPACK_DEBIAN_SERVER_DESCRIPTION "operator's server for the Huefall game\n Remote configuration with A/B experiments, analytics ingest, shared leaderboards and house advertisements for Huefall, on SQLite or PostgreSQL, with an operator's JSON API.")
include(CPack)
