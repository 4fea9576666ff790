#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace huefall::fuzz {

// One fuzz target: the body libFuzzer calls, also called by the fixture replay test.
// Returns 0 (libFuzzer's "keep going"); a fault shows as a crash or an escaping exception.
using FuzzFunction = int (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
    std::string_view name;  // the file name under fuzz/targets/ and the fixture folder's name
    FuzzFunction function;
};

// Every target of fuzz/targets/, by name.
std::span<const FuzzTarget> FuzzTargets();

}  // namespace huefall::fuzz

#define HUEFALL_FUZZ_TARGET(Name) int Fuzz##Name(const std::uint8_t* data, std::size_t size);
#include "FuzzTargetList.inc"
#undef HUEFALL_FUZZ_TARGET
