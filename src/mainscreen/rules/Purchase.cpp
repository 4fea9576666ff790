#include "mainscreen/rules/Purchase.h"

#include <algorithm>
#include <limits>

namespace huefall {

// A forged negative price must not overflow the purse.
std::optional<int32_t> Purchase::GoldAfter(int32_t gold, int32_t price) {
    if (!CanAfford(gold, price)) return std::nullopt;
    const int64_t left = static_cast<int64_t>(gold) - price;
    return static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
}

}  // namespace huefall
