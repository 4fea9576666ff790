#pragma once
#include <cstdint>
#include <vector>

namespace huefall {

// Raw bytes as the cipher and the stored format see them.
using Bytes = std::vector<std::uint8_t>;

}  // namespace huefall
