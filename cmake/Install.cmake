# What `cmake --install` puts under the prefix: the four programs, the packed assets (the game reads
# them from share/huefall, see src/engine/AssetSearch), the desktop entry, the AppStream metainfo,
# the icon as SVG and in the hicolor sizes, and the man pages.
set(HUEFALL_APP_ID org.huefall.Huefall)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS huefall huefall-records huefall-levelcheck huefall-text RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${HUEFALL_INSTALL_DATADIR})

configure_file(${packaging}/${HUEFALL_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/packaging/${HUEFALL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging}/huefall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${HUEFALL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/huefall.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
    # The sanitizer build's programs would otherwise report leaks at exit into the page.
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/man
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              ${HELP2MAN} --no-info --no-discard-stderr --section=${section} --name=${summary}
              --output=${page} $<TARGET_FILE:${program}>
      DEPENDS ${program} VERBATIM)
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
