#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace huefall {

// zlib's deflate, and an inflate that stops at a size limit, so that a small forged code cannot
// unpack into gigabytes.
class ZlibPacking {
public:
    enum class Problem { None, Damaged, TooLarge };

    static std::string Pack(std::string_view bytes);
    // The unpacked bytes, or nothing with the problem set.
    static std::optional<std::string> Unpack(std::string_view packed, std::size_t limit, Problem& problem);
};

}  // namespace huefall
