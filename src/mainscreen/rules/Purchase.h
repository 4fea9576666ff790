#pragma once
#include <cstdint>
#include <optional>

namespace huefall {

// Buying with gold: the price must be covered, and exactly the price is enough.
class Purchase {
public:
    static bool CanAfford(int32_t gold, int32_t price) { return gold >= price; }
    // The gold left after paying, or nullopt when the price is not covered.
    static std::optional<int32_t> GoldAfter(int32_t gold, int32_t price);
};

}  // namespace huefall
