#pragma once
#include <cstdint>
#include <limits>

namespace huefall {

// Gold, points and booster counts come from stored records anyone can edit: a sum that would pass
// the 32-bit range stops at its end instead of wrapping round to the other sign.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    int32_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

}  // namespace huefall
