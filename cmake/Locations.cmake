# Where an installed game keeps its data, and what the programs are told of it at compile time:
# an installed game finds its assets from its own place, bin/ to share/huefall; one in this build
# tree falls back on the checkout's assets (src/engine/AssetSearch). --version names the project's
# version.
# The package's programs go to /usr/games, as Debian keeps games, and know no build tree (nor
# keep its path).
include(GNUInstallDirs)
set(HUEFALL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/huefall)
if(HUEFALL_DEBIAN_PACKAGE)
  set(HUEFALL_GAMES_BINDIR games)
  set(huefall_build_dir "")
else()
  set(HUEFALL_GAMES_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(huefall_build_dir ${PROJECT_BINARY_DIR})
endif()
file(RELATIVE_PATH huefall_data_from_bin /${HUEFALL_GAMES_BINDIR} /${HUEFALL_INSTALL_DATADIR})
set_property(SOURCE src/engine/AssetSearch.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  HUEFALL_DATA_FROM_BIN="${huefall_data_from_bin}" HUEFALL_BUILD_DIR="${huefall_build_dir}")
set_property(SOURCE src/cli/ProgramOptions.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  HUEFALL_VERSION="${PROJECT_VERSION}")
