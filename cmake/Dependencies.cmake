# Every library comes from Debian's packages; nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)   # no version: Debian's version file is broken
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(harfbuzz QUIET)
if(NOT TARGET harfbuzz::harfbuzz)
  pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
  add_library(harfbuzz::harfbuzz ALIAS PkgConfig::HARFBUZZ)
endif()
find_package(Freetype REQUIRED)
find_package(ZLIB REQUIRED)  # share codes are packed with it
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
# cpp-httplib is not header-only in Debian and needs its compile flags, or it links and then crashes.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
