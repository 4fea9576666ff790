// libFuzzer's entry point for one target; the build names the target's function.
#include <cstddef>
#include <cstdint>

int HUEFALL_FUZZ_FUNCTION(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return HUEFALL_FUZZ_FUNCTION(data, size);
}
