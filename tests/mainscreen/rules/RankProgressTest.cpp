// Ranks bought with game points.
#include <gtest/gtest.h>

#include <string>

#include "mainscreen/rules/RankProgress.h"

namespace huefall {
namespace {

TEST(RankProgressTest, EachRankCostsTwentyFiveMoreThanTheOneBefore) {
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

}  // namespace
}  // namespace huefall
