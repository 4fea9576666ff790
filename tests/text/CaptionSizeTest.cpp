#include <gtest/gtest.h>

#include "text/CaptionSize.h"

namespace huefall {
namespace {

TEST(CaptionSize, LowersByThePointsButNeverBelowTheReadableMinimum) {
    constexpr int floor = CaptionSize::kReadableMinimum;
    struct Case {
        int size, points, expected;
    };
    const Case cases[] = {
        {30, 3, 27},                 // large captions keep the whole rule
        {floor + 3, 3, floor},       // down to the minimum exactly
        {floor + 1, 3, floor},       // stopped at the minimum
        {floor, 3, floor},           // already at it
        {floor - 2, 3, floor - 2},   // a caption set smaller stays as it was, never grows
        {24, 5, 19},
        {20, 0, 20},
        {20, -4, 20},                // a negative lowering does not enlarge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionSize::Lowered(c.size, c.points), c.expected) << c.size << " - " << c.points;
    }
}

TEST(CaptionSize, OnlyHindiAndTeluguAreSetSmaller) {
    using L = GameEnums::Language;
    for (L language : {L::English, L::Bengali, L::Tamil, L::Spanish, L::Portuguese}) EXPECT_FALSE(CaptionSize::SmallerScript(language));
    for (L language : {L::Hindi, L::Telugu}) EXPECT_TRUE(CaptionSize::SmallerScript(language));
}

}  // namespace
}  // namespace huefall
