/*
 * Builds small catalogues and checks how preset entries are copied into ball bags. The merge picks
 * a preset from a ball's "type", walks episodes, levels and balls in order, and returns false at
 * the first fault. Balls merged before the fault keep their new entries, so a failed merge can
 * leave the catalogue partly changed.
 */
#include <gtest/gtest.h>

#include "CatalogueBuilder.h"
#include "data/BallPresetMerge.h"

namespace huefall {
namespace {
using test::CatalogueWith;
using test::EpisodeWith;
using test::LevelWith;
using test::Spawner;

GameObjectProperties Presets() {
    GameObjectProperties presets;
    // The basic preset has two keys, so a merge that stops between them would show in the ball's
    // bag.
    presets.BasicBall = {{"friction", "b"}, {"mass", "1"}};
    presets.BouncyBall = {{"bouciness", "0.9"}};
    presets.FrictionBall = {{"friction", "f"}};
    presets.MassBall = {{"mass", "3"}};
    presets.GravityBall = {{"gravity", "2"}};
    return presets;
}

TEST(BallPresetMerge, EachKindTakesItsPresetAndUnknownKindsTakeBasic) {
    // Types 0 to 4 each have a preset; the unknown type 7 and the bag without a type both fall
    // back to the basic one.
    auto model = CatalogueWith({EpisodeWith(0, {LevelWith(0, {
        Spawner({{"type", "0"}}), Spawner({{"type", "1"}}), Spawner({{"type", "2"}}),
        Spawner({{"type", "3"}}), Spawner({{"type", "4"}}), Spawner({{"type", "7"}}), Spawner({})})})});
    EXPECT_TRUE(MergeBallPresets(model, Presets()));
    const auto& balls = *(*model.EpisodeList)[0]->LevelList->at(0)->ItemsList->Spawnee;
    EXPECT_EQ(balls[0]->SpawnItemProperties, (PropertyBag{{"type", "0"}, {"friction", "b"}, {"mass", "1"}}));
    EXPECT_EQ(balls[1]->SpawnItemProperties, (PropertyBag{{"type", "1"}, {"bouciness", "0.9"}}));
    EXPECT_EQ(balls[2]->SpawnItemProperties, (PropertyBag{{"type", "2"}, {"friction", "f"}}));
    EXPECT_EQ(balls[3]->SpawnItemProperties, (PropertyBag{{"type", "3"}, {"mass", "3"}}));
    EXPECT_EQ(balls[4]->SpawnItemProperties, (PropertyBag{{"type", "4"}, {"gravity", "2"}}));
    EXPECT_EQ(balls[5]->SpawnItemProperties, (PropertyBag{{"type", "7"}, {"friction", "b"}, {"mass", "1"}}));
    EXPECT_EQ(balls[6]->SpawnItemProperties, (PropertyBag{{"friction", "b"}, {"mass", "1"}}));
}

TEST(BallPresetMerge, DuplicateKeyInTheFirstBallAddsNothingToAnyBall) {
    // The duplicate is the preset's second key, so the first ball must not keep a partial merge.
    auto model = CatalogueWith({EpisodeWith(0, {
        LevelWith(0, {Spawner({{"type", "0"}, {"mass", "9"}}), Spawner({{"type", "3"}})}),
        LevelWith(1, {Spawner({{"type", "4"}})})})});
    // "friction" is free but "mass" is taken, so the clash must be found before either is added.
    // The ball keeps its own 9. For the same reason, merging these presets twice would fail on the
    // first ball that already took one.
    EXPECT_FALSE(MergeBallPresets(model, Presets()));
    const auto& levels = *(*model.EpisodeList)[0]->LevelList;
    EXPECT_EQ(levels[0]->ItemsList->Spawnee->at(0)->SpawnItemProperties, (PropertyBag{{"type", "0"}, {"mass", "9"}}));
    EXPECT_EQ(levels[0]->ItemsList->Spawnee->at(1)->SpawnItemProperties, (PropertyBag{{"type", "3"}}));
    EXPECT_EQ(levels[1]->ItemsList->Spawnee->at(0)->SpawnItemProperties, (PropertyBag{{"type", "4"}}));
}

TEST(BallPresetMerge, AFaultEndsTheMergeWhereItStands) {
    auto missingItems = LevelWith(1, {});
    // The builder always creates the items record, so it is removed here. Level 0 is merged before
    // this fault and keeps "mass"; level 2 comes after it and is not reached.
    missingItems->ItemsList = nullptr;
    auto model = CatalogueWith({nullptr, EpisodeWith(0, {LevelWith(0, {Spawner({{"type", "3"}})}), missingItems,
                                                        LevelWith(2, {Spawner({{"type", "3"}})})})});
    EXPECT_FALSE(MergeBallPresets(model, Presets()));
    const auto& levels = *(*model.EpisodeList)[1]->LevelList;
    EXPECT_EQ(levels[0]->ItemsList->Spawnee->at(0)->SpawnItemProperties, (PropertyBag{{"type", "3"}, {"mass", "3"}}));
    EXPECT_EQ(levels[2]->ItemsList->Spawnee->at(0)->SpawnItemProperties, (PropertyBag{{"type", "3"}}));
}

TEST(BallPresetMerge, NullEpisodesAreSkippedAndAMissingLevelListEndsIt) {
    auto noLevels = EpisodeWith(1, {});
    // The builder gives even an episode without levels an empty list, so the list has to be reset
    // to become absent. An absent list is a fault, while a null episode is passed over.
    noLevels->LevelList.reset();
    auto model = CatalogueWith({nullptr, EpisodeWith(0, {LevelWith(0, {Spawner({{"type", "1"}})})}), noLevels,
                                EpisodeWith(2, {LevelWith(0, {Spawner({{"type", "1"}})})})});
    EXPECT_FALSE(MergeBallPresets(model, Presets()));
    // The argument is a position in the list, not an episode number: the null entry at 0 puts
    // episode 0 at position 1. The bag is returned by value.
    auto bagOf = [&](size_t episode) {
        return (*model.EpisodeList)[episode]->LevelList->at(0)->ItemsList->Spawnee->at(0)->SpawnItemProperties;
    };
    EXPECT_EQ(bagOf(1), (PropertyBag{{"type", "1"}, {"bouciness", "0.9"}}));
    EXPECT_EQ(bagOf(3), (PropertyBag{{"type", "1"}}));
}

TEST(BallPresetMerge, CatalogueWithoutEpisodeListChangesNothing) {
    GameDataModel model;
    EXPECT_FALSE(MergeBallPresets(model, Presets()));
    // The merge must not create a list where there was none.
    EXPECT_FALSE(model.EpisodeList.has_value());
}

}  // namespace
}  // namespace huefall
