# The fuzz build (preset fuzz): clang with libFuzzer's coverage, ASan and UBSan on every library;
# the fuzz programs add -fsanitize=fuzzer when they link.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang and libFuzzer: configure it with `cmake --preset fuzz`.")
endif()
# g++-only warning names in pragmas (-Wmaybe-uninitialized) are no fault under clang.
add_compile_options(-Wno-unknown-warning-option)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
