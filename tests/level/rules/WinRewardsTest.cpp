// What a won level pays, and the lines a player may draw.
#include <gtest/gtest.h>

#include <string>

#include "level/rules/LineBudget.h"
#include "level/rules/WinRewards.h"

namespace huefall {
namespace {

TEST(WinRewardsTest, StarsAndPointsFollowTheBandOfTheSecondsLeft) {
    // Each band leaves out its lower edge: 135.01 seconds earn three stars and 90 points, while
    // exactly 135 falls to two stars and 45 points. In the same way 90.5 gives two stars and 90
    // gives one, and anything above zero still earns that one.
    const struct {
        float secondsLeft;
        int32_t stars, points;
        std::string trigger;
    } cases[] = {
        {180, 3, 90, "ThreeStar"}, {135.01f, 3, 90, "ThreeStar"}, {135, 2, 45, "TwoStar"}, {90.5f, 2, 45, "TwoStar"},
        {90, 1, 15, "OneStar"},    {0.01f, 1, 15, "OneStar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        const auto stars = WinRewards::StarsFor(c.secondsLeft);
        // ASSERT stops the test here, because the lines below read through the optional.
        ASSERT_TRUE(stars.has_value());
        EXPECT_EQ(stars->stars, c.stars);
        EXPECT_EQ(stars->points, c.points);
        EXPECT_EQ(stars->trigger, c.trigger);
    }
    EXPECT_FALSE(WinRewards::StarsFor(0).has_value()) << "no time left, no stars";
    EXPECT_FALSE(WinRewards::StarsFor(-1).has_value());
}

TEST(WinRewardsTest, GoldIsForAFirstWinWithTenSecondsOrMore) {
    // Here the edge belongs to the paying side: 10 seconds pay 20 gold and 9.99 pay none. An
    // earlier win cancels the gold even with 170 seconds left.
    const struct {
        float secondsLeft;
        bool wonBefore;
        int32_t gold;
    } cases[] = {{170, false, 20}, {10, false, 20}, {9.99f, false, 0}, {170, true, 0}, {0, false, 0}};
    for (const auto& c : cases) EXPECT_EQ(WinRewards::GoldFor(c.secondsLeft, c.wonBefore), c.gold) << c.secondsLeft << " " << c.wonBefore;
}

TEST(LineBudgetTest, TheFirstEpisodesFirstTwentyLevelsAreFreeAndEveryOtherIsLimited) {
    // Both numbers count from zero, so level 19 of episode 0 is the last free one and level 20 the
    // first limited one. Level 0 of episode 1 is already limited.
    const struct {
        int32_t episode, level;
        bool limited;
    } cases[] = {{0, 0, false}, {0, 19, false}, {0, 20, true}, {0, 39, true}, {1, 0, true}, {3, 29, true}};
    for (const auto& c : cases) EXPECT_EQ(LineBudget::IsLimited(c.episode, c.level), c.limited) << c.episode << ":" << c.level;
}

TEST(LineBudgetTest, AStrokeNeedsALineLeftAndTheOfferOpensOnceTheyAreSpent) {
    for (int32_t left : {3, 1}) {
        EXPECT_TRUE(LineBudget::MayStartStroke(left));
        EXPECT_FALSE(LineBudget::OffersMoreLines(left));
    }
    // A count below zero is treated like zero, so the stroke is refused and the offer still opens.
    for (int32_t left : {0, -1}) {
        EXPECT_FALSE(LineBudget::MayStartStroke(left));
        EXPECT_TRUE(LineBudget::OffersMoreLines(left));
    }
}

}  // namespace
}  // namespace huefall
