# The browser build's libraries: built for WebAssembly from Debian's sources by scripts/web-deps
# into HUEFALL_WEB_PREFIX; the header-only ones are Debian's own headers, reached through a folder
# that holds only them so no host system header leaks into the build.
set(HUEFALL_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps installed the WebAssembly libraries")
if(NOT EXISTS "${HUEFALL_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in '${HUEFALL_WEB_PREFIX}': run scripts/web-deps and pass its prefix as HUEFALL_WEB_PREFIX.")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${HUEFALL_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${HUEFALL_WEB_PREFIX})
set(web_include ${HUEFALL_WEB_PREFIX}/include)

function(huefall_web_library target library)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${HUEFALL_WEB_PREFIX}/lib/${library}
    INTERFACE_INCLUDE_DIRECTORIES "${ARGN}")
endfunction()

huefall_web_library(ZLIB::ZLIB libz.a ${web_include})
huefall_web_library(SQLite::SQLite3 libsqlite3.a ${web_include})
huefall_web_library(box2d::box2d libbox2d.a ${web_include})
huefall_web_library(OpenSSL::Crypto libcrypto.a ${web_include})
huefall_web_library(Freetype::Freetype libfreetype.a ${web_include}/freetype2)
target_link_libraries(Freetype::Freetype INTERFACE ZLIB::ZLIB)
huefall_web_library(harfbuzz::harfbuzz libharfbuzz.a ${web_include}/harfbuzz)
target_link_libraries(harfbuzz::harfbuzz INTERFACE Freetype::Freetype)
huefall_web_library(SDL2::SDL2 libSDL2.a ${web_include}/SDL2)
huefall_web_library(SDL2_image::SDL2_image libSDL2_image.a ${web_include}/SDL2)
target_link_libraries(SDL2_image::SDL2_image INTERFACE SDL2::SDL2)
huefall_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a ${web_include}/SDL2)
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE SDL2::SDL2)

set(header_only ${PROJECT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${header_only})
foreach(folder nlohmann CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "The browser build uses Debian's /usr/include/${folder}: run scripts/install-deps.")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${header_only}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${header_only})
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${header_only})

# The toolchain's C++ library keeps coroutines under std::experimental (web/compat).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
# The host's font lookup, SVG rasteriser and HTTP client have browser stand-ins in the modules' web/ folders.
set(HUEFALL_FONT_LOOKUP "")
set(HUEFALL_SVG "")
set(HUEFALL_HTTP "")
# The game catches exceptions (a damaged record, a bad recording); the toolchain only aborts on them by default.
add_compile_options(-fexceptions)
# A coroutine hands over to the next one with a tail call (symmetric transfer).
add_compile_options(-mtail-call -Wno-dollar-in-identifier-extension)  # and EM_ASM bodies name $0
add_link_options(-mtail-call)
