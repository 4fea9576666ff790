# What `cmake --install` puts under the prefix: the four programs, the packed assets (the game reads
# them from share/huefall, see src/engine/AssetSearch), the desktop entry and the AppStream
# metainfo (named after the app id), the icon as SVG and in the hicolor sizes, and the man pages.
# The package build (HUEFALL_DEBIAN_PACKAGE) puts the programs in games/ and adds what Debian asks
# of a package: the copyright and changelog, and man pages and changelog compressed.
set(HUEFALL_APP_ID org.huefall.huefall)
set(HUEFALL_HOMEPAGE "https://huefall.invalid/" CACHE STRING "The game's home page, for the AppStream metainfo")
set(HUEFALL_SCREENSHOT_URL "https://huefall.invalid/screenshots" CACHE STRING
    "Where the screenshots the build takes (packaging/screenshots/) are published, for the AppStream metainfo")
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(HUEFALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/huefall)

install(TARGETS huefall huefall-records huefall-levelcheck huefall-text RUNTIME DESTINATION ${HUEFALL_GAMES_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${HUEFALL_INSTALL_DATADIR})

configure_file(${packaging}/${HUEFALL_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/packaging/${HUEFALL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging}/${HUEFALL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${HUEFALL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/huefall.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${HUEFALL_DOCDIR})

# gzip -9n: the best compression, and no name or time in the header, so two builds match.
function(huefall_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source} VERBATIM)
endfunction()

if(HUEFALL_DEBIAN_PACKAGE)
  install(FILES ${packaging}/copyright DESTINATION ${HUEFALL_DOCDIR})
  huefall_gzip(${packaging}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  add_custom_target(huefall_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${HUEFALL_DOCDIR})
endif()

# The icon in the hicolor sizes, rendered from the SVG.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(icons "")
  foreach(size 16 24 32 48 64 128 256 512)
    set(png ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}/huefall.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${packaging}/huefall.svg
      DEPENDS ${packaging}/huefall.svg VERBATIM)
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(huefall_icons ALL DEPENDS ${icons})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) was not found: the icon is installed as SVG only; scripts/install-deps installs it.")
endif()

# Man pages from each program's --help and --version.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(pages "")
  foreach(entry "huefall|6|a colour-ball physics puzzle game"
                "huefall-records|1|read and write the stored records of a Huefall data dir"
                "huefall-levelcheck|1|play Huefall levels headless with their recorded solutions"
                "huefall-text|1|check and look up the Huefall localisation table")
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 program)
    list(GET fields 1 section)
    list(GET fields 2 summary)
    set(page ${PROJECT_BINARY_DIR}/packaging/man/${program}.${section})
    set(include "")
    set(include_file "")
    if(EXISTS ${packaging}/${program}.h2m)  # its keys, files and environment
      set(include_file ${packaging}/${program}.h2m)
      set(include --include=${include_file})
    endif()
    # The sanitizer build's programs would otherwise report leaks at exit into the page.
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/man
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              ${HELP2MAN} --no-info --no-discard-stderr --section=${section} --name=${summary}
              ${include} --output=${page} $<TARGET_FILE:${program}>
      DEPENDS ${program} ${include_file} VERBATIM)
    if(HUEFALL_DEBIAN_PACKAGE)
      huefall_gzip(${page} ${page}.gz)
      set(page ${page}.gz)
    endif()
    list(APPEND pages ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endforeach()
  add_custom_target(huefall_man_pages ALL DEPENDS ${pages})
else()
  message(STATUS "help2man was not found: no man pages (scripts/install-deps installs it).")
endif()

# Files the build makes for the game to read at run time (the synthesised sounds), beside the assets.
if(TARGET huefall_sounds)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds/ DESTINATION ${HUEFALL_INSTALL_DATADIR}/sounds)
endif()

# The AppStream metainfo's screenshots: the game's own pictures of its screens, taken headless
# from a fresh data dir, for the distributor to publish at HUEFALL_SCREENSHOT_URL.
if(HUEFALL_DEBIAN_PACKAGE)
  set(shots "")
  foreach(screen main levels shop-boosters)
    set(shot ${PROJECT_BINARY_DIR}/packaging/screenshots/${screen}.png)
    set(data ${PROJECT_BINARY_DIR}/packaging/screenshot-data/${screen})
    add_custom_command(OUTPUT ${shot}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${data}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/screenshots
      COMMAND ${CMAKE_COMMAND} -E env HUEFALL_ASSETS=${PROJECT_SOURCE_DIR}/assets SDL_AUDIODRIVER=dummy
              HUEFALL_SYSTEM_CONFIG_DIR=${data}/none XDG_CONFIG_HOME=${data}/none
              $<TARGET_FILE:huefall> --screen ${screen} --screenshot ${shot} --data-dir ${data}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${data}
      DEPENDS huefall VERBATIM)
    list(APPEND shots ${shot})
  endforeach()
  add_custom_target(huefall_screenshots ALL DEPENDS ${shots})
endif()
