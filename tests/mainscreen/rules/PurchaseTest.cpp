// Buying with gold.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "mainscreen/rules/Purchase.h"

namespace huefall {
namespace {

TEST(PurchaseTest, ThePriceMustBeCoveredAndExactlyThePriceIsEnough) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // An empty left means the sale is refused, which keeps it apart from a purse spent to nothing:
    // 40 gold at price 40 leaves 0, while 39 at 40 leaves no value.
    const struct {
        int32_t gold, price;
        std::optional<int32_t> left;
    } cases[] = {
        {100, 40, 60}, {40, 40, 0}, {39, 40, std::nullopt}, {0, 0, 0}, {0, 1, std::nullopt},
        {kMax, kMax, 0}, {kMax, -5, kMax},  // a forged negative price does not overflow the purse
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, price " + std::to_string(c.price));
        // CanAfford is held to the same column as GoldAfter, so the two cannot drift apart.
        EXPECT_EQ(Purchase::CanAfford(c.gold, c.price), c.left.has_value());
        EXPECT_EQ(Purchase::GoldAfter(c.gold, c.price), c.left);
    }
}

}  // namespace
}  // namespace huefall
