# The browser program: the game alone (no editor, no tools), its page and its packed data.
# scripts/web stages the data (assets, the art rasterised to PNG, the fonts, the sounds) into
# HUEFALL_WEB_DATA with the host's tools first.
set(HUEFALL_WEB_DATA "" CACHE PATH "The staged data folder the page downloads (scripts/web)")
if(NOT IS_DIRECTORY "${HUEFALL_WEB_DATA}/assets")
  message(FATAL_ERROR "No staged data in '${HUEFALL_WEB_DATA}': build the browser program with scripts/web.")
endif()
add_executable(huefall-web src/programs/huefall-web/main.cpp src/programs/huefall-web/WebGame.cpp
  src/programs/huefall-web/PageAddress.cpp src/programs/huefall-web/PersistedPrefs.cpp
  src/programs/huefall-web/PageProbe.cpp)
target_link_libraries(huefall-web PRIVATE huefall_launch)
# The program's own headers, by the same kind of include root as a module's.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/modules/programs)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/programs ${PROJECT_BINARY_DIR}/modules/programs/programs SYMBOLIC)
target_include_directories(huefall-web PRIVATE ${PROJECT_BINARY_DIR}/modules/programs)
set_target_properties(huefall-web PROPERTIES OUTPUT_NAME huefall SUFFIX .js)
target_link_options(huefall-web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-functions.json -lidbfs.js -sEXIT_RUNTIME=0 -fexceptions
  -sEXPORTED_RUNTIME_METHODS=[ccall,FS]
  -sEXPORTED_FUNCTIONS=[_main,_huefall_web_where,_huefall_web_state]
  --pre-js ${PROJECT_SOURCE_DIR}/web/pre.js
  --preload-file ${HUEFALL_WEB_DATA}@/)
set_property(TARGET huefall-web APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js)
configure_file(${PROJECT_SOURCE_DIR}/assets/art/icon.svg ${PROJECT_BINARY_DIR}/icon.svg COPYONLY)
foreach(page index.html page.js page.css server.json)
  configure_file(${PROJECT_SOURCE_DIR}/web/${page} ${PROJECT_BINARY_DIR}/${page} COPYONLY)
endforeach()
# Packed twins for servers that send them to browsers taking gzip (huefall-server --web does),
# remade with every link so that none is older than its file.
add_custom_command(TARGET huefall-web POST_BUILD
  COMMAND gzip -9 -n -k -f huefall.wasm huefall.data huefall.js
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR} VERBATIM)
