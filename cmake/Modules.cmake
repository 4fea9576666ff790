# A module's web/ folder holds the browser's versions of some of its files: in the browser build
# web/X.cpp replaces the module's X.cpp, elsewhere the web/ folder is left out.
function(huefall_pick_platform_sources list_name)
  set(sources ${${list_name}})
  set(web ${sources})
  list(FILTER web INCLUDE REGEX "/web/[^/]+\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/web/[^/]+\\.cpp$")
  if(EMSCRIPTEN)
    foreach(replacement IN LISTS web)
      get_filename_component(folder ${replacement} DIRECTORY)
      get_filename_component(file ${replacement} NAME)
      get_filename_component(module_folder ${folder} DIRECTORY)
      list(REMOVE_ITEM sources ${module_folder}/${file})
    endforeach()
    list(APPEND sources ${web})
  endif()
  set(${list_name} ${sources} PARENT_SCOPE)
endfunction()

# The checkout's assets, for programs run from their build tree; the package's know none.
if(HUEFALL_DEBIAN_PACKAGE)
  set(huefall_source_assets "")
else()
  set(huefall_source_assets ${PROJECT_SOURCE_DIR}/assets)
endif()

# huefall_module(NAME DEPS ...): a static library of every .cpp under src/NAME. Its include root is
# a folder of the build tree holding only a link NAME -> src/NAME, so a module sees its own headers
# and those of the modules it depends on (through their PUBLIC roots) and nothing else: an include
# against the module order fails to compile.
function(huefall_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  huefall_pick_platform_sources(sources)
  set(root ${PROJECT_BINARY_DIR}/modules/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
  if(sources)
    add_library(huefall_${name} STATIC ${sources})
    target_include_directories(huefall_${name} PUBLIC ${root})
    target_link_libraries(huefall_${name} PUBLIC ${ARG_DEPS})
    target_compile_definitions(huefall_${name} PUBLIC HUEFALL_SOURCE_ASSETS="${huefall_source_assets}")
  else()
    add_library(huefall_${name} INTERFACE)
    target_include_directories(huefall_${name} INTERFACE ${root})
    target_link_libraries(huefall_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# huefall_tests(FOLDER LIBS ... LABEL l [FIXTURE name... FIXTURE_TESTS filter...]): one GoogleTest
# program of every .cpp under tests/FOLDER; the tests matching a filter need the CTest fixture
# named at the same place in FIXTURE.
function(huefall_tests folder)
  cmake_parse_arguments(ARG "" "LABEL" "LIBS;FIXTURE;FIXTURE_TESTS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    HUEFALL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    HUEFALL_VECTORS="${PROJECT_SOURCE_DIR}/tests/vectors"
    HUEFALL_TOOLS_DIR="${PROJECT_BINARY_DIR}/tools")
  set(environment "HUEFALL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  if(ARG_FIXTURE)
    list(JOIN ARG_FIXTURE_TESTS ":" all_fixture_tests)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${all_fixture_tests}"
      PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT ${environment})
    foreach(fixture filter IN ZIP_LISTS ARG_FIXTURE ARG_FIXTURE_TESTS)
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_FILTER "${filter}"
        PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT ${environment} FIXTURES_REQUIRED ${fixture})
    endforeach()
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT ${environment})
  endif()
endfunction()

# huefall_tool(NAME SOURCES...): a command-line tool in the build's tools/ folder (where the tool
# tests look for it), with a link in the build root so build/NAME works as well.
function(huefall_tool name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink tools/${name} ${PROJECT_BINARY_DIR}/${name}
    VERBATIM)
endfunction()
