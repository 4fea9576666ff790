# The package build (preset "package", HUEFALL_DEBIAN_PACKAGE) compiles with the flags Debian
# builds its packages with: dpkg-buildflags with every hardening feature (stack protector,
# FORTIFY, full RELRO with BIND_NOW, PIE). Run from the checkout, dpkg-buildflags also maps the
# checkout's path to "." (-ffile-prefix-map), so no build path is kept in the programs.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(huefall_debian_flags variable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${variable}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(debian_${variable} "${flags}" PARENT_SCOPE)
endfunction()
foreach(variable CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  huefall_debian_flags(${variable})
endforeach()
string(APPEND CMAKE_C_FLAGS " ${debian_CPPFLAGS} ${debian_CFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_LDFLAGS}")
# The build folder sits in the checkout and is mapped with it; said once more in case it does not.
string(APPEND CMAKE_C_FLAGS " -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
string(APPEND CMAKE_CXX_FLAGS " -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
message(STATUS "Debian build flags: ${CMAKE_CXX_FLAGS} | ${CMAKE_EXE_LINKER_FLAGS}")
