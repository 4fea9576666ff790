/*
 * Pins down how the typed views read a property bag of strings. An object remembers the last value
 * it parsed of each kind, integer, float and bool, and a missing key repeats that value, so the
 * order of the reads decides the result. Enumerations share the integer memory. Writing through a
 * view changes neither the bag nor what the view reads afterwards.
 */
#include <gtest/gtest.h>

#include "data/GameNonBoosters.h"
#include "data/SpawneeBall.h"

namespace huefall {
namespace {
using C = GameEnums;

GameNonBoosters Object(PropertyBag bag) {
    GameNonBoosters object;
    object.NonBoosterProperties = std::move(bag);
    return object;
}

SpawneeBall Ball(PropertyBag bag) {
    SpawneeBall ball;
    ball.SpawnItemProperties = std::move(bag);
    return ball;
}

TEST(BagViews, FloatViewsParseDecimalText) {
    auto object = Object({{"positonX", "2.5"}, {"positonY", "-1"}, {"movingPosX", "1e1"}, {"movingPosY", "0.125"}});
    EXPECT_EQ(object.XPosition(), 2.5f);
    EXPECT_EQ(object.YPosition(), -1.0f);
    EXPECT_EQ(object.MovingPosX(), 10.0f);
    EXPECT_EQ(object.MovingPosY(), 0.125f);
}

TEST(BagViews, BoolViewAcceptsOnlyTrueAndFalse) {
    // Letter case does not matter, but "1" and "yes" are not taken as true.
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"false", false}, {"1", false}, {"yes", false}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Object({{"isMovingEnable", text}}).IsMovingEnable(), expected) << text;
    }
}

TEST(BagViews, UnparsableTypeReadsZeroAndBecomesTheLastParsedInteger) {
    auto object = Object({{"color", "4"}, {"type", "x"}});
    EXPECT_EQ(object.Color(), C::SpriteColorType::Blue);
    // "x" does not parse and reads as 0, which is Bucket. That 0 also replaces the 4 remembered
    // from the colour.
    EXPECT_EQ(object.Type(), C::NonBoosterType::Bucket);
    EXPECT_EQ(object.Angle(), 0);  // "angle" is missing: repeats the 0 that "x" left
}

TEST(BagViews, MissingKeyRepeatsTheLastValueOfItsKind) {
    auto object = Object({{"color", "5"}, {"positonX", "1.5"}, {"isMovingEnable", "true"}});
    EXPECT_EQ(object.Angle(), 0);  // nothing parsed yet
    EXPECT_EQ(object.Color(), C::SpriteColorType::Magenta);
    EXPECT_EQ(object.Angle(), 5);
    EXPECT_EQ(static_cast<int32_t>(object.HintType()), 5);
    // Reads of one kind do not disturb the others.
    EXPECT_EQ(object.YPosition(), 0.0f);
    EXPECT_EQ(object.XPosition(), 1.5f);
    // The key is missing, so the 1.5 just read for the x position comes back. The y position was
    // read before any float had been parsed and gave 0.
    EXPECT_EQ(object.MovingPosY(), 1.5f);
    EXPECT_TRUE(object.IsMovingEnable());
    EXPECT_EQ(object.Angle(), 5);
}

TEST(BagViews, SpawnerColourAfterTypeRepeatsTheType) {
    auto ball = Ball({{"type", "3"}, {"spawneeXpos", "2"}});
    EXPECT_EQ(ball.Type(), C::SpawnBallType::Mass);
    // There is no "color" key, so the 3 parsed for the type is read again as a colour, which is
    // Green.
    EXPECT_EQ(ball.SpawnBallColor(), C::SpriteColorType::Green);
    EXPECT_EQ(ball.SpawnXPosition(), 2);
    // By now the last integer is the 2 of "spawneeXpos", so the missing mass gives 2 and not 3.
    EXPECT_EQ(ball.Mass(), 2);
}

TEST(BagViews, WrittenViewIsNotReadBack) {
    auto object = Object({{"color", "2"}, {"positonX", "0.5"}, {"isMovingEnable", "false"}});
    object.SetColor(C::SpriteColorType::Magenta);
    object.SetXPosition(9.0f);
    object.SetIsMovingEnable(true);
    // The bag still says "2", so Yellow is read and not the Magenta set above.
    EXPECT_EQ(object.Color(), C::SpriteColorType::Yellow);
    EXPECT_EQ(object.XPosition(), 0.5f);
    EXPECT_FALSE(object.IsMovingEnable());
    EXPECT_EQ(object.NonBoosterProperties, (PropertyBag{{"color", "2"}, {"positonX", "0.5"}, {"isMovingEnable", "false"}}));

    auto ball = Ball({{"type", "1"}});
    ball.SetType(C::SpawnBallType::Gravity);
    EXPECT_EQ(ball.Type(), C::SpawnBallType::Bouncy);
}

TEST(BagViews, EnumerationViewsMakeNoRangeCheck) {
    // Cast back to an integer because the number is passed through even where no enumerator has
    // it.
    EXPECT_EQ(static_cast<int32_t>(Object({{"type", "99"}}).Type()), 99);
    EXPECT_EQ(static_cast<int32_t>(Ball({{"color", "-4"}}).SpawnBallColor()), -4);
}

TEST(BagViews, EmptyBagGivesZeroes) {
    GameNonBoosters object;
    // With no key and nothing parsed before, each kind starts from zero or false.
    EXPECT_EQ(object.Type(), C::NonBoosterType::Bucket);
    EXPECT_EQ(object.XPosition(), 0.0f);
    EXPECT_FALSE(object.IsMovingEnable());
}

}  // namespace
}  // namespace huefall
