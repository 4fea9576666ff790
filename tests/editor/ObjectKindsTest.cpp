// What the editor offers of each layout kind, read from the kind registry.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/ObjectKinds.h"

namespace huefall {
namespace {
using C = GameEnums::SpriteColorType;

struct KindCase {
    int type;
    const char* name;
    C colour;
    bool bucket, spawnPipe, exit;
    engine::Vector2 footprint;
};

// A sample of the kinds that includes both ends of the range, 0 and 46. The rows flagged as
// buckets are 48 by 36 and the others 32 by 32. A kind without a colour of its own, such as Gear,
// counts as Basic.
const KindCase kKinds[] = {
    {0, "Bucket", C::Basic, true, false, false, {48, 36}},
    {1, "LoaderPipe", C::Basic, false, true, false, {32, 32}},
    {3, "Gear", C::Basic, false, false, false, {32, 32}},
    {5, "RedFilter", C::Red, false, false, false, {32, 32}},
    {10, "InLoaderPipe", C::Basic, false, false, true, {32, 32}},
    {13, "YellowBucket", C::Yellow, true, false, false, {48, 36}},
    {18, "OrangeBucket", C::Orange, true, false, false, {48, 36}},
    {20, "YellowFilter", C::Yellow, false, false, false, {32, 32}},
    {29, "GreenGear", C::Green, false, false, false, {32, 32}},
    {45, "HalfLoaderPipe", C::Basic, false, true, false, {32, 32}},
    {46, "BackgroundCenterOpenMiddleBar", C::Basic, false, false, false, {32, 32}},
};

TEST(ObjectKindsTest, EachKindIsNamedColouredCountedAndDrawnAsItsRegistrationSays) {
    EXPECT_EQ(ObjectKinds::Count(), 47);
    for (const KindCase& c : kKinds) {
        // Names the row in a failure message, which would otherwise show just the two values.
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ObjectKinds::IsKnown(c.type));
        EXPECT_EQ(ObjectKinds::Name(c.type), c.name);
        EXPECT_EQ(ObjectKinds::ColourOf(c.type), c.colour);
        EXPECT_EQ(ObjectKinds::IsBucket(c.type), c.bucket);
        EXPECT_EQ(ObjectKinds::IsSpawnPipe(c.type), c.spawnPipe);
        EXPECT_EQ(ObjectKinds::HasExit(c.type), c.exit);
        EXPECT_EQ(ObjectKinds::Footprint(c.type).x, c.footprint.x);
        EXPECT_EQ(ObjectKinds::Footprint(c.type).y, c.footprint.y);
    }
    // One below and one above the valid range of 0 to 46. These lookups answer with an empty name
    // and Basic, so a Basic colour alone does not prove that a kind exists.
    for (int outside : {-1, 47}) {
        EXPECT_FALSE(ObjectKinds::IsKnown(outside));
        EXPECT_EQ(ObjectKinds::Name(outside), "");
        EXPECT_EQ(ObjectKinds::ColourOf(outside), C::Basic);
    }
}

TEST(ObjectKindsTest, AKindIsChosenByNameInAnyCaseOrByNumberButNeverASpawnedBall) {
    // Spaces around a number are ignored, so " 46 " gives 46, but a space inside a name is not. 47
    // and -1 are numbers outside the range and give nothing.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"RedBucket", 11}, {"redbucket", 11}, {"11", 11}, {" 46 ", 46}, {"0", 0},
        {"47", std::nullopt}, {"-1", std::nullopt}, {"RedBall", std::nullopt}, {"", std::nullopt}, {"Red Bucket", std::nullopt},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(ObjectKinds::FromText(text), kind) << '"' << text << '"';
}

}  // namespace
}  // namespace huefall
