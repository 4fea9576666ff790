// Each layout kind is placed from the template its table entry names, in the theme of the visit.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/GameManager.h"
#include "level/Bucket.h"
#include "level/OutLoaderPipe.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// Checks how a level's layout records become scene objects: which template is copied, where it
// stands, how large it is, and which of the screen's lists it joins. Each test appends records to
// a level in the harness's catalogue, then opens that level and looks up the results by object
// name or through the screen. Records, theme and time scale must be set before the opening call,
// because placement happens there. The parameterised suites carry their expected results in small
// case structs, and this one keeps the kind as a plain number that the test casts to the enum.
struct PlacedCase {
    int type;
    const char* templateName;
};

// Buckets in the Space theme; mind green and yellow, the filter list order, and bars 38/39.
const PlacedCase kPlaced[] = {
    {0, "Bucket_space_basic"},   {1, "SpawnPipe"},            {2, "Block"},
    {3, "Gear_plain"},           {4, "MovingBar"},            {5, "Filter_red"},
    {6, "MiddleBar"},            {7, "VerticalBar"},          {8, "CrossBar"},
    {9, "ExitPipe"},             {10, "EntryPipe"},           {11, "Bucket_space_red"},
    {12, "Bucket_space_blue"},   {13, "Bucket_space_yellow"}, {14, "Bucket_space_green"},
    {15, "Bucket_space_magenta"}, {16, "Bucket_space_cyan"},  {17, "Bucket_space_black"},
    {18, "Bucket_space_orange"}, {19, "Filter_blue"},         {20, "Filter_yellow"},
    {21, "Filter_green"},        {22, "Filter_magenta"},      {23, "Filter_cyan"},
    {24, "Filter_black"},        {25, "Filter_orange"},       {26, "Gear_red"},
    {27, "Gear_blue"},           {28, "Gear_yellow"},         {29, "Gear_green"},
    {30, "Gear_magenta"},        {31, "Gear_cyan"},           {32, "Gear_black"},
    {33, "Gear_orange"},         {34, "LeftTopOpenCrossBar"}, {35, "RightTopOpenCrossBar"},
    {36, "LeftDownOpenCrossBar"}, {37, "RightDownOpenCrossBar"}, {38, "RightOpenMiddleBar"},
    {39, "LeftOpenMiddleBar"},   {40, "LeftSideTShapeBar"},   {41, "RightSideTShapeBar"},
    {42, "TopOpenVerticalBar"},  {43, "BottomOpenVerticalBar"}, {44, "RightSideDoubleOpenTShapeBar"},
    {45, "HalfSpawnPipe"},       {46, "CenterOpenMiddleBar"},
};

// Runs once per row of kPlaced, which covers the kinds 0 to 46 without a gap.
class PlacementTest : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(PlacementTest, KindIsPlacedFromItsTemplateAtTheRecordsPlaceAndAngle) {
    LevelHarness level;
    auto& layout = *LevelAt(*level.catalogue, 0, 7).GameLayout->NonBoosters;
    // The record goes in by shared pointer, so the final check can compare identity with
    // layout.back(). 1.25 and -2.5 are exact in binary and pass through float without rounding.
    layout.push_back(Piece(static_cast<NonBoosterType>(GetParam().type), 1.25f, -2.5f, GameEnums::HintsType::None, 30));
    // Of the names in the table only the buckets' depend on the theme: kind 11 gives
    // Bucket_space_red here, but Bucket_basic_red in the tests that set no theme.
    level.Player().CurrentActiveTheme = GameEnums::ThemeType::Space;
    // Held still, so that a gear has not turned away from its placed angle yet.
    level.h.engine().MakeCurrent();
    // The call names no engine, so the harness's own is made current first. Both come before Open,
    // as the objects are created there.
    engine::Time::SetTimeScale(0);
    level.Open(0, 7);

    const auto placed = level.Named(GetParam().templateName);
    // Exactly one copy is required. The assertion also guards the reads of placed[0] that follow.
    ASSERT_EQ(placed.size(), 1u) << GetParam().templateName;
    EXPECT_FLOAT_EQ(placed[0]->transform().position().x, 1.25f);
    EXPECT_FLOAT_EQ(placed[0]->transform().position().y, -2.5f);
    EXPECT_FLOAT_EQ(placed[0]->transform().eulerAngles().z, 30.0f);
    auto* behaviour = placed[0]->GetComponent<NonBoosterBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->gameNonBoosters, layout.back()) << "the copy holds the catalogue's own record";
}

// The kind number is appended to the template name, giving names such as Gear_red_26, so each case
// is unique and easy to find in a report.
INSTANTIATE_TEST_SUITE_P(EveryKind, PlacementTest, ::testing::ValuesIn(kPlaced),
                         [](const auto& info) { return std::string(info.param.templateName) + "_" + std::to_string(info.param.type); });

TEST(PlacementEdgeTest, KindsOutsideTheTablePlaceNothingAndTheLayoutGoesOn) {
    LevelHarness level;
    auto& layout = *LevelAt(*level.catalogue, 0, 7).GameLayout->NonBoosters;
    // 47 is one past the last kind in the table and 300 is far beyond it, so both the edge and a
    // distant value are tried.
    layout.push_back(PieceOfValue(47, 0, 0));
    layout.push_back(PieceOfValue(300, 0, 0));
    // A valid bucket after the two unknown kinds shows that placement skips them and carries on
    // instead of stopping.
    layout.push_back(Piece(NonBoosterType::RedBucket, 0, -3));
    level.Open(0, 7);
    EXPECT_EQ(level.Named("Bucket_basic_red").size(), 1u);
    // A count of one means that the unknown kinds registered no bucket either.
    EXPECT_EQ(level.Screen().DialogBoxtobeShown.size(), 1u);
}

TEST(PlacementEdgeTest, BucketsAreRegisteredNotFilledInPlacementOrderAndTheLastIsTheReference) {
    LevelHarness level;
    auto& layout = *LevelAt(*level.catalogue, 0, 7).GameLayout->NonBoosters;
    layout.push_back(Piece(NonBoosterType::RedBucket, -1.5f, -3));
    layout.push_back(Piece(NonBoosterType::BlueBucket, 1.5f, -3));
    GamePlayScreenManager& screen = level.Open(0, 7);
    ASSERT_EQ(screen.DialogBoxtobeShown.size(), 2u);
    // The list follows the layout, red before blue. Code that walks it can rely on that order.
    EXPECT_EQ(screen.DialogBoxtobeShown[0].first->filterObjectName, "Red");
    EXPECT_EQ(screen.DialogBoxtobeShown[1].first->filterObjectName, "Blue");
    EXPECT_EQ(screen.DialogBoxtobeShown[0].second, GameEnums::BucketStatus::NotFilled);
    // With two buckets placed, the shared instance is the second one, so it stands for the latest
    // placement and not for the level's only bucket.
    EXPECT_EQ(Bucket::Instance(), screen.DialogBoxtobeShown[1].first.Get());
}

struct ScaleCase {
    int episode;
    int level;
    float scale;
};

// Each case names an episode index, a level index and the bucket scale expected there.
class BucketScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(BucketScaleTest, TheFirstFiveLevelsOfEveryEpisodeHaveLargerBuckets) {
    LevelHarness level;
    LevelAt(*level.catalogue, GetParam().episode, GetParam().level).GameLayout->NonBoosters->push_back(
        Piece(NonBoosterType::GreenBucket, 0, -3));
    level.Open(GetParam().episode, GetParam().level);
    const auto placed = level.Named("Bucket_basic_green");
    ASSERT_EQ(placed.size(), 1u);
    // All three axes are compared, because the enlargement is uniform and includes depth.
    const engine::Vector3 scale = placed[0]->transform().localScale;
    EXPECT_FLOAT_EQ(scale.x, GetParam().scale);
    EXPECT_FLOAT_EQ(scale.y, GetParam().scale);
    EXPECT_FLOAT_EQ(scale.z, GetParam().scale);
}

// Indices 4 and 5 sit on either side of the limit: the fifth level still gets 1.5 and the sixth
// gets 1. The cases in episode 2 show that the count starts again in each episode.
INSTANTIATE_TEST_SUITE_P(LevelIndices, BucketScaleTest,
                         ::testing::Values(ScaleCase{0, 0, 1.5f}, ScaleCase{0, 4, 1.5f}, ScaleCase{0, 5, 1.0f},
                                           ScaleCase{0, 30, 1.0f}, ScaleCase{2, 3, 1.5f}, ScaleCase{2, 5, 1.0f}));

// One flag per hint list, true where the placed object is expected.
struct HintCase {
    GameEnums::HintsType hint;
    bool main, second, third, fourth;
};

class HintListTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintListTest, PlacedObjectsAreFiledIntoTheirHintGroups) {
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 7).GameLayout->NonBoosters->push_back(Piece(NonBoosterType::CyanFilter, 0, 0, GetParam().hint));
    GamePlayScreenManager& screen = level.Open(0, 7);
    const engine::GameObject* filter = level.Named("Filter_cyan").at(0);
    // True only when the list has exactly one entry and that entry is this filter, so an object
    // filed twice into an expected list fails. The comparison is by address, not by name.
    auto holds = [filter](const PrefabLoading::HintMap& map) {
        return map.size() == 1 && map[0].first.Get() == filter;
    };
    EXPECT_EQ(holds(screen.resources.mainHintList), GetParam().main);
    EXPECT_EQ(holds(screen.resources.secondHintList), GetParam().second);
    EXPECT_EQ(holds(screen.resources.thirdHintList), GetParam().third);
    EXPECT_EQ(holds(screen.resources.fourthHintList), GetParam().fourth);
}

using H = GameEnums::HintsType;
// The combined types fill several lists at once: AnyList all four, AnyListOne the first two,
// AnyListTwo the last two and AnyListThree the middle two. The cast value 9 shows that an unknown
// type is filed nowhere.
INSTANTIATE_TEST_SUITE_P(HintTypes, HintListTest,
                         ::testing::Values(HintCase{H::None, false, false, false, false}, HintCase{H::MainList, true, false, false, false},
                                           HintCase{H::FourthList, false, false, false, true},
                                           HintCase{H::AnyList, true, true, true, true}, HintCase{H::AnyListOne, true, true, false, false},
                                           HintCase{H::AnyListTwo, false, false, true, true},
                                           HintCase{H::AnyListThree, false, true, true, false},
                                           HintCase{static_cast<H>(9), false, false, false, false}));

TEST(PlacementEdgeTest, OnlyLoaderAndHalfLoaderPipesAreSpawnPipesInLayoutOrder) {
    LevelHarness level;
    auto& layout = *LevelAt(*level.catalogue, 0, 7).GameLayout->NonBoosters;
    // The exit pipe comes first in the layout, so if it were wrongly counted it would shift the
    // indices checked below.
    layout.push_back(Piece(NonBoosterType::OutLoderPipe, -2, 3));
    layout.push_back(Piece(NonBoosterType::HalfLoaderPipe, 1, 3));
    layout.push_back(Piece(NonBoosterType::LoaderPipe, -1, 3));
    GamePlayScreenManager& screen = level.Open(0, 7);
    ASSERT_EQ(screen.spawneeBallData.size(), 2u);
    // The half pipe leads because its record does, although its kind number, 45, is higher than
    // the spawn pipe's 1.
    EXPECT_EQ(screen.spawneeBallData[0]->gameObject().name, "HalfSpawnPipe");
    EXPECT_EQ(screen.spawneeBallData[1]->gameObject().name, "SpawnPipe");
}

TEST(PlacementEdgeTest, BackgroundPiecesTakeTheThemesPicture) {
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 7).GameLayout->NonBoosters->push_back(Piece(NonBoosterType::BackgroundCrossBar, 0, 0));
    level.Player().CurrentActiveTheme = GameEnums::ThemeType::Beach;
    level.Open(0, 7);
    // The object is still called CrossBar in the Beach theme. Unlike a bucket, which has a
    // template per theme, a background piece keeps its template and changes only its sprite.
    const auto* picture = level.Named("CrossBar").at(0)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite, "frame_beach");
}

}  // namespace
}  // namespace huefall::test
