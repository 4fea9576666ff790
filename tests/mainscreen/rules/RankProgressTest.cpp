// Ranks bought with game points.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "mainscreen/rules/RankProgress.h"

namespace huefall {
namespace {

TEST(RankProgressTest, EachRankCostsTwentyFiveMoreThanTheOneBefore) {
    // Leaving rank r costs 25 * (r + 1), and Promote goes on paying while the points last. From
    // rank 0, 100 points pay 25, then 50, and stop with 25 left because the third step costs 75,
    // giving {2, 25}.
    const struct {
        int32_t points, rank;
        RankProgress::Result result;
    } cases[] = {
        {100, 0, {2, 25}}, {24, 0, {0, 24}}, {25, 0, {1, 0}}, {150, 0, {3, 0}}, {74, 1, {2, 24}},
        {49, 1, {1, 49}},  {75, 2, {3, 0}},  {0, 5, {5, 0}},  {-10, 0, {0, -10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RankProgress::Promote(c.points, c.rank), c.result) << c.points << " points at rank " << c.rank;
    }
    EXPECT_EQ(RankProgress::PointsForNext(0), 25);
    EXPECT_EQ(RankProgress::PointsForNext(3), 100);
}

// A forged rank near int's end once overflowed the price.
TEST(RankProgressTest, ARankNearIntsEndNeitherOverflowsNorPromotesPastIt) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(RankProgress::PointsForNext(kMax), kMax);
    // kMax / 25 is 85899345, so the true price is 85899346 * 25 = 2147483650, three past int's
    // end.
    EXPECT_EQ(RankProgress::PointsForNext(kMax / 25), kMax) << "a price past int's end is shown as int's end";
    EXPECT_EQ(RankProgress::Promote(kMax, kMax), (RankProgress::Result{kMax, kMax}));
    // The balance equals the price shown, yet no rank is bought, because that price was capped.
    EXPECT_EQ(RankProgress::Promote(kMax, kMax / 25), (RankProgress::Result{kMax / 25, kMax}))
        << "no balance pays a price past int's end";
    EXPECT_EQ(RankProgress::Promote(100, -3), (RankProgress::Result{2, 25})) << "a negative rank is priced as rank 0";
}

}  // namespace
}  // namespace huefall
