/*
 * Checks the JSON form of the catalogue records in both directions: a test builds records and
 * compares what they write, or parses a short text and compares the fields it gives. Property bags
 * hold the placed objects' data as text, and typed views such as Color and XPosition are computed
 * from them, so the views show up in written JSON but have no effect when it is read. Several
 * tests write a record again after reading it, to show how null, empty and numeric forms come out.
 */
#include <gtest/gtest.h>

#include "CatalogueBuilder.h"
#include "data/GameDataModel.h"
#include "data/GameObjectProperties.h"
#include "data/Json.h"

namespace huefall {
namespace {
using C = GameEnums;

// A malformed literal throws from the parse, which gtest reports as a failure of the calling test,
// so no test goes on with a half-read record.
template <class T>
T Read(const char* text) {
    return Json::parse(text).get<T>();
}

TEST(CatalogueJson, LevelIsWrittenWithEveryMemberInOrder) {
    Level level;
    level.LevelUniqueId = "E0L03";
    level.LevelNumber = 3;
    level.LevelStatus = C::ProgressStatus::Active;
    level.InstructionMode = C::CheckStatus::Disable;
    level.InstructionType = C::InstructionType::GlueInstruction;
    level.BucketCount = 2;
    level.TargetScore = 10;
    // The counts left unset are written as 0, while ItemsList, which is never set, is written as
    // null and not left out.
    level.Boosters = std::make_shared<Booster>();
    level.Boosters->BoosterUpdated = C::BoosterUpdated::NotUpdated;
    level.Boosters->Undo = 4;
    level.GameLayout = std::make_shared<GameLevelLayout>();
    level.GameLayout->NonBoosters.emplace();
    level.GameLayout->NonBoosters->push_back(std::make_shared<GameNonBoosters>());
    // The bag lacks most keys, and in the expected text a missing one repeats the last value read
    // of its kind. Type has nothing before it and is 0; Color 3 is repeated by Angle and HintType;
    // 0.1 from positonX is repeated by YPosition and both moving positions. The key's spelling is
    // the one the view looks up.
    level.GameLayout->NonBoosters->back()->NonBoosterProperties = {{"positonX", "0.1"}, {"color", "3"}};
    const char* expected = R"({
  "LevelUniqueId": "E0L03",
  "LevelNumber": 3,
  "LevelStatus": 4,
  "InstructionMode": 1,
  "InstructionType": 13,
  "BucketCount": 2,
  "TargetScore": 10,
  "ItemsList": null,
  "Boosters": {
    "BoosterUpdated": 1,
    "BarCoaters": 0,
    "ColorChangers": 0,
    "LineClearers": 0,
    "Glue": 0,
    "Filters": 0,
    "SlowMotion": 0,
    "FastMotion": 0,
    "DoubleTarget": 0,
    "DisableNegativeBall": 0,
    "Shields": 0,
    "Trophies": 0,
    "Undo": 4,
    "TimeCapsules": 0,
    "Hints": 0
  },
  "GameLayout": {
    "NonBoosters": [
      {
        "NonBoosterProperties": {
          "positonX": "0.1",
          "color": "3"
        },
        "Type": 0,
        "Color": 3,
        "XPosition": 0.1,
        "YPosition": 0.1,
        "Angle": 3,
        "MovingPosX": 0.1,
        "MovingPosY": 0.1,
        "IsMovingEnable": false,
        "HintType": 3
      }
    ]
  }
})";
    // Comparing dumped text instead of Json values makes member order and indentation part of the
    // check.
    EXPECT_EQ(Json(level).dump(2), expected);
}

TEST(CatalogueJson, StoredCatalogueWithComputedViewsReadsBackWithTheSameBags) {
    auto level = test::LevelWith(0, {test::Spawner({{"type", "2"}, {"color", "x"}, {"spawneeYpos", "-3"}})});
    level->GameLayout->NonBoosters->push_back(std::make_shared<GameNonBoosters>());
    level->GameLayout->NonBoosters->back()->NonBoosterProperties = {{"type", "19"}, {"isMovingEnable", "True"},
                                                                    {"movingPosY", "2.75"}};
    auto model = test::CatalogueWith({test::EpisodeWith(0, {level})});
    Json stored = model;
    const Json& storedBall = stored["EpisodeList"][0]["LevelList"][0]["ItemsList"]["Spawnee"][0];
    EXPECT_EQ(storedBall["Type"], 2);
    EXPECT_EQ(storedBall["SpawnXPosition"], 2);  // missing: repeats the type
    EXPECT_EQ(storedBall["SpawnYPosition"], -3);
    // The bag has no mass either, so the -3 just read from spawneeYpos is repeated.
    EXPECT_EQ(storedBall["Mass"], -3);
    EXPECT_EQ(storedBall["SpawnBallColor"], 0);  // "x" does not parse

    // Going through text covers the parser too. The bags are what carries the data back; equal
    // bags give equal views, which the final comparison of the whole trees confirms.
    auto back = Json::parse(stored.dump(2)).get<GameDataModel>();
    const auto& readLevel = *back.EpisodeList->at(0)->LevelList->at(0);
    EXPECT_EQ(readLevel.ItemsList->Spawnee->at(0)->SpawnItemProperties,
              (PropertyBag{{"type", "2"}, {"color", "x"}, {"spawneeYpos", "-3"}}));
    EXPECT_EQ(readLevel.GameLayout->NonBoosters->at(0)->NonBoosterProperties,
              (PropertyBag{{"type", "19"}, {"isMovingEnable", "True"}, {"movingPosY", "2.75"}}));
    EXPECT_EQ(Json(back), stored);
}

TEST(CatalogueJson, StoredViewsThatDisagreeWithTheBagAreNotReadBack) {
    // The bag's color 2 wins over the stored Color 7. XPosition has no key in the bag, so it is 0
    // even though the stored view says 4.5.
    auto object = Read<GameNonBoosters>(R"({"NonBoosterProperties": {"color": "2"}, "Color": 7, "XPosition": 4.5})");
    EXPECT_EQ(object.Color(), C::SpriteColorType::Yellow);
    EXPECT_EQ(object.XPosition(), 0.0f);
}

TEST(CatalogueJson, EnumerationsReadFromNumberOrNameAndWriteNumbers) {
    // Four input forms at once: an exact name, a name in another case, a plain number, and 3.0 for
    // an integer member.
    auto level = Read<Level>(
        R"({"LevelStatus": "Completed", "InstructionMode": "disable", "InstructionType": 19, "LevelNumber": 3.0})");
    EXPECT_EQ(level.LevelStatus, C::ProgressStatus::Completed);
    EXPECT_EQ(level.InstructionMode, C::CheckStatus::Disable);
    EXPECT_EQ(level.InstructionType, C::InstructionType::UndoInstruction);
    EXPECT_EQ(level.LevelNumber, 3);
    Json written = level;
    EXPECT_EQ(written["LevelStatus"], 3);
    EXPECT_EQ(written["InstructionMode"], 1);
    // Numbers without a member name are kept, as enumerations make no range check.
    EXPECT_EQ(static_cast<int32_t>(Read<Episode>(R"({"EpisodeStatus": 12})").EpisodeStatus), 12);
    // A number given as text is taken as a number: "2" becomes Inprogress.
    EXPECT_EQ(Read<Episode>(R"({"EpisodeStatus": "2"})").EpisodeStatus, C::ProgressStatus::Inprogress);
}

TEST(CatalogueJson, UndeclaredMembersAreIgnored) {
    // The last member differs from a declared one in case alone, and its text could not become a
    // number. Member names are therefore matched by exact case, unlike enumeration names.
    auto level = Read<Level>(R"({"LevelNumber": 2, "Extra": {"deep": [1, 2]}, "levelnumber": "seven"})");
    EXPECT_EQ(level.LevelNumber, 2);
    EXPECT_EQ(Json(level).count("Extra"), 0u);
}

TEST(CatalogueJson, AbsentOrNullListsAndRecordsReadAsNullNotEmpty) {
    // Absent and null both read as no list and are written as null, so a save no longer tells them
    // apart. An empty list stays [].
    auto absent = Read<Episode>(R"({"EpisodeNumber": 1})");
    auto null = Read<Episode>(R"({"LevelList": null})");
    auto empty = Read<Episode>(R"({"LevelList": []})");
    EXPECT_FALSE(absent.LevelList.has_value());
    EXPECT_FALSE(null.LevelList.has_value());
    ASSERT_TRUE(empty.LevelList.has_value());
    EXPECT_TRUE(empty.LevelList->empty());
    EXPECT_TRUE(Json(absent)["LevelList"].is_null());
    EXPECT_EQ(Json(empty)["LevelList"], Json::array());

    auto level = Read<Level>(R"({"LevelNumber": 0})");
    EXPECT_EQ(level.ItemsList, nullptr);
    EXPECT_EQ(level.Boosters, nullptr);
    EXPECT_FALSE(level.LevelUniqueId.has_value());
    EXPECT_TRUE(Json(level)["LevelUniqueId"].is_null());
}

TEST(CatalogueJson, NullListEntriesStayNull) {
    // A null entry keeps its slot, so the episode after it is still found at index 1. Code that
    // walks the list has to check each entry before using it.
    auto model = Read<GameDataModel>(R"({"EpisodeList": [null, {"EpisodeNumber": 1}]})");
    ASSERT_TRUE(model.EpisodeList.has_value());
    EXPECT_EQ(model.EpisodeList->at(0), nullptr);
    EXPECT_EQ(model.EpisodeList->at(1)->EpisodeNumber, 1);
    EXPECT_TRUE(Json(model)["EpisodeList"][0].is_null());
}

TEST(CatalogueJson, BagValuesGivenAsNumbersOrBooleansAreKeptAsText) {
    // Bags hold text, so 2.5, 3 and true become "2.5", "3" and "true", and the views parse them
    // from there.
    auto object = Read<GameNonBoosters>(R"({"NonBoosterProperties": {"positonX": 2.5, "type": 3, "isMovingEnable": true}})");
    EXPECT_EQ(object.NonBoosterProperties, (PropertyBag{{"positonX", "2.5"}, {"type", "3"}, {"isMovingEnable", "true"}}));
    EXPECT_EQ(object.XPosition(), 2.5f);
    EXPECT_TRUE(object.IsMovingEnable());
}

TEST(CatalogueJson, AbsentBagReadsEmpty) {
    // The stored Type 3 is a view without a bag behind it, so it is dropped and the ball falls
    // back to Basic.
    auto ball = Read<SpawneeBall>(R"({"Type": 3})");
    EXPECT_TRUE(ball.SpawnItemProperties.empty());
    EXPECT_EQ(ball.Type(), C::SpawnBallType::Basic);
}

TEST(CatalogueJson, PresetMapsKeepTheirKeyOrder) {
    // The keys are not in alphabetical order, so a sorting map would fail the text check below.
    // Presets missing from the input are written as {} and not as null, unlike lists.
    auto presets = Read<GameObjectProperties>(R"({"GravityBall": {"mass": "1", "gravity": "2", "friction": "0.5"}})");
    EXPECT_EQ(presets.GravityBall, (PropertyBag{{"mass", "1"}, {"gravity", "2"}, {"friction", "0.5"}}));
    EXPECT_TRUE(presets.BasicBall.empty());
    EXPECT_EQ(Json(presets).dump(), R"({"BasicBall":{},"BouncyBall":{},"MassBall":{},"FrictionBall":{},)"
                                    R"("GravityBall":{"mass":"1","gravity":"2","friction":"0.5"}})");
}

}  // namespace
}  // namespace huefall
