// The gate every loaded catalogue and profile passes: refusals with their reason, clamps, and the
// store refusing what the gate refuses.
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/CatalogueCheck.h"
#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/ProfileCheck.h"
#include "data/RecordCheck.h"
#include "data/RecordJson.h"
#include "data/SaturatingAdd.h"
#include "data/StoreFixture.h"
#include "data/UserDataModel.h"
#include "data/store/RecordStore.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace huefall {
namespace {

using C = GameConstants;

// Parses the packed asset directly, without going through the store, so the tests get it before
// any gate has changed it. A missing asset becomes "{}", which parses to a catalogue without
// episodes.
GameDataModel PackedCatalogue() {
    return Json::parse(engine::Resources::LoadText(C::DefaultGameLayout).value_or("{}")).get<GameDataModel>();
}

// Needs a catalogue whose episode list and first level list are present, since neither pointer is
// checked. The reference leads into the catalogue, so edits made through it are what a later clamp
// of that catalogue sees.
Level& FirstLevel(GameDataModel& catalogue) { return *catalogue.EpisodeList->at(0)->LevelList->at(0); }

TEST(SaturatingAddTest, SumsStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    struct Case {
        int32_t a, b, sum;
    };
    // INT_MAX - 5 plus 20 would pass the end by 15 and stops at INT_MAX. Opposite signs cannot
    // overflow, so INT_MAX plus INT_MIN is the plain sum, -1.
    const Case cases[] = {{2, 3, 5},
                          {INT_MAX - 5, 20, INT_MAX},
                          {INT_MAX, INT_MAX, INT_MAX},
                          {INT_MIN + 1, -5, INT_MIN},
                          {INT_MIN, INT_MIN, INT_MIN},
                          {INT_MAX, INT_MIN, -1},
                          {INT_MAX, 0, INT_MAX}};
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(RecordJsonTest, NestingCountsArraysAndObjectsButNotBracketsInsideText) {
    struct Case {
        std::string text;
        int nesting;
    };
    // The third text opens an object, a list, an object and an object, hence 4. An escaped quote
    // does not end a string, but the quote after an escaped backslash does, so the [2] behind it
    // counts. Closers without an opener do not push the depth below zero: "]]]][" still gives 1.
    // Counting 100000 openers gives just one past the limit.
    const Case cases[] = {{"1", 0},
                          {"[]", 1},
                          {R"({"a":[{"b":{}}]})", 4},
                          {R"(["[[[[", "\"[[[["])", 1},
                          {R"(["\\", [2]])", 2},
                          {"]]]][", 1},
                          {std::string(100000, '['), RecordJson::kMaxNesting + 1}};
    for (const Case& c : cases) EXPECT_EQ(RecordJson::Nesting(c.text), c.nesting) << c.text.substr(0, 40);
}

TEST(RecordJsonTest, TextNestedDeeperThanAnyRecordIsRefusedBeforeParsing) {
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    // The error type tells the two refusals apart: text that is too deep gives RecordShapeError,
    // while shallow but broken text such as "[1," reaches the parser and gives its parse_error.
    // Exactly kMaxNesting levels are still accepted.
    EXPECT_THROW((void)RecordJson::Parse(deep), RecordShapeError);
    const std::string limit = std::string(RecordJson::kMaxNesting, '[') + std::string(RecordJson::kMaxNesting, ']');
    EXPECT_NO_THROW((void)RecordJson::Parse(limit));
    EXPECT_THROW((void)RecordJson::Parse("[1,"), Json::parse_error);
}

TEST(CatalogueCheckTest, ThePackedCatalogueIsUsableAndNeedsNoClamp) {
    GameDataModel catalogue = PackedCatalogue();
    EXPECT_EQ(CatalogueCheck::WhyUnusable(catalogue), std::nullopt);
    // The copy is taken before the clamp, so a change that the returned count failed to report
    // would still show up.
    const Json before = catalogue;
    EXPECT_EQ(CatalogueCheck::ClampForPlay(catalogue), 0);
    EXPECT_EQ(Json(catalogue), before);
}

TEST(CatalogueCheckTest, ACatalogueTheScreensCannotWalkIsRefusedWithTheReason) {
    struct Case {
        const char* reason;
        std::function<void(GameDataModel&)> damage;
    };
    // An absent list and an empty one give the same reason. Episodes and levels are named by their
    // position from zero, so clearing the list at index 3 is reported as episode 3.
    const Case cases[] = {
        {"it has no episodes", [](GameDataModel& c) { c.EpisodeList.reset(); }},
        {"it has no episodes", [](GameDataModel& c) { c.EpisodeList->clear(); }},
        {"episode 2 is missing", [](GameDataModel& c) { c.EpisodeList->at(2) = nullptr; }},
        {"episode 1 has no levels", [](GameDataModel& c) { c.EpisodeList->at(1)->LevelList.reset(); }},
        {"episode 3 has no levels", [](GameDataModel& c) { c.EpisodeList->at(3)->LevelList->clear(); }},
        {"level 0:1 is missing", [](GameDataModel& c) { c.EpisodeList->at(0)->LevelList->at(1) = nullptr; }},
    };
    for (const Case& c : cases) {
        GameDataModel catalogue = PackedCatalogue();
        c.damage(catalogue);
        // The fallback text makes a catalogue that was wrongly accepted show up as "usable" in the
        // failure message.
        EXPECT_EQ(CatalogueCheck::WhyUnusable(catalogue).value_or("usable"), c.reason);
    }
}

TEST(CatalogueCheckTest, OutOfRangeValuesAreClampedAndTheRestKept) {
    GameDataModel catalogue = PackedCatalogue();
    Level& level = FirstLevel(catalogue);
    PropertyBag& piece = level.GameLayout->NonBoosters->at(0)->NonBoosterProperties;
    piece.Set(C::NonBoosterXpos, "1e30");
    piece.Set(C::NonBoosterYpos, "-3.4e38");
    piece.Set(C::NonBoosterMovingPosx, "2.5");  // inside: kept as written
    piece.Set(C::NonBoosterMovingPosy, "nan");  // reads as 0 already: kept as written
    // Angles are reduced by whole turns instead of being cut at a limit: 725 - 2 * 360 = 5. The
    // remainder keeps its sign, so INT_MIN on the other piece becomes -128.
    piece.Set(C::NonBoosterAngle, "725");
    PropertyBag& other = level.GameLayout->NonBoosters->at(1)->NonBoosterProperties;
    other.Set(C::NonBoosterAngle, std::to_string(INT_MIN));
    PropertyBag& ball = level.ItemsList->Spawnee->at(0)->SpawnItemProperties;
    ball.Set(C::SpawnItemXpos, std::to_string(INT_MAX));
    ball.Set(C::SpawnItemYpos, "-11");
    level.InstructionMode = static_cast<C::CheckStatus>(999);

    // The seven are the first piece's x, y and angle, the second piece's angle, the ball's x and
    // y, and the instruction mode. The values kept as written do not count.
    EXPECT_EQ(CatalogueCheck::ClampForPlay(catalogue), 7);
    EXPECT_EQ(*piece.Find(C::NonBoosterXpos), "10");
    EXPECT_EQ(*piece.Find(C::NonBoosterYpos), "-10");
    EXPECT_EQ(*piece.Find(C::NonBoosterMovingPosx), "2.5");
    EXPECT_EQ(*piece.Find(C::NonBoosterMovingPosy), "nan");
    EXPECT_EQ(*piece.Find(C::NonBoosterAngle), "5");
    EXPECT_EQ(*other.Find(C::NonBoosterAngle), std::to_string(INT_MIN % 360));
    EXPECT_EQ(*ball.Find(C::SpawnItemXpos), "10");
    EXPECT_EQ(*ball.Find(C::SpawnItemYpos), "-10");
    EXPECT_EQ(level.InstructionMode, C::CheckStatus::Disable);
    // The position accessor must give the clamped value too, not only the text in the property
    // bag.
    EXPECT_EQ(level.GameLayout->NonBoosters->at(0)->XPosition(), 10.0f);
    EXPECT_EQ(CatalogueCheck::ClampForPlay(catalogue), 0) << "clamping twice changes nothing more";
}

TEST(CatalogueCheckTest, AnOverlongLayoutKeepsItsFirstRecords) {
    GameDataModel catalogue = PackedCatalogue();
    auto& pieces = *FirstLevel(catalogue).GameLayout->NonBoosters;
    const auto first = pieces.at(0);
    // The padding repeats the second piece, so the first one stays recognisable after the cut.
    pieces.resize(20000, pieces.at(1));
    CatalogueCheck::ClampLevel(FirstLevel(catalogue));
    ASSERT_EQ(pieces.size(), CatalogueCheck::kMaxLayoutObjects);
    EXPECT_EQ(pieces.at(0), first);
}

TEST(ProfileCheckTest, EnumerationsOutsideTheirMembersAndVolumesOutsideZeroToOneAreClamped) {
    UserDataModel profile;
    profile.CurrentActiveTheme = static_cast<C::ThemeType>(999);
    profile.UserLanguage = static_cast<C::Language>(-1);
    profile.Avatar = static_cast<C::UserAvatar>(8);
    profile.Music = std::make_shared<GameMusic>();
    profile.Music->GameMusicStatus = 5;
    profile.Music->GameSoundStatus = 0.5f;
    profile.GoldCoins = INT_MAX;
    profile.Rank = -7;
    // The five changes are the rank, the theme, the language, the avatar and the music volume. The
    // sound volume of 0.5 is inside its range, and the coins have no upper limit below INT_MAX.
    EXPECT_EQ(ProfileCheck::ClampForPlay(profile), 5);
    EXPECT_EQ(profile.Rank, 0);
    EXPECT_EQ(profile.CurrentActiveTheme, C::ThemeType::Basic);
    EXPECT_EQ(profile.UserLanguage, C::Language::English);
    EXPECT_EQ(profile.Avatar, C::UserAvatar::Funny);
    EXPECT_EQ(profile.Music->GameMusicStatus, 1.0f);
    EXPECT_EQ(profile.Music->GameSoundStatus, 0.5f);
    EXPECT_EQ(profile.GoldCoins, INT_MAX) << "a large balance is the player's, not damage";
}

// A forged name of millions of characters once overflowed the text width sum.
TEST(ProfileCheckTest, ANickNameLongerThanTheFieldTakesIsCutAtACharacter) {
    struct Case {
        std::string name;
        std::string kept;
    };
    std::string devanagari;
    for (int i = 0; i < 1000000; ++i) devanagari += "\xe0\xa4\x97";  // ग, three bytes
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "\xe0\xa4\x97";
    // The limit is 16 characters, not bytes: sixteen of these three-byte letters take 48 bytes,
    // and a cut at byte 16 would split the sixth letter. A name of exactly 16 characters is left
    // alone and counts as no change.
    const Case cases[] = {{std::string(3000000, 'W'), std::string(16, 'W')},
                          {devanagari, sixteen},
                          {std::string(16, 'a'), std::string(16, 'a')},
                          {"Asha", "Asha"}};
    for (const Case& c : cases) {
        UserDataModel profile;
        profile.UserNickName = c.name;
        EXPECT_EQ(ProfileCheck::ClampForPlay(profile), c.name == c.kept ? 0 : 1);
        EXPECT_EQ(profile.UserNickName, c.kept);
    }
}

// The store applies the gate: a stored record it refuses does not load, and is moved aside.
class RecordCheckStoreTest : public test::StoreFixture {};

TEST_F(RecordCheckStoreTest, AStoredCatalogueWithAHoleDoesNotLoadAndIsMovedAside) {
    Json catalogue = R"({"DefaultGameStateVersion":"x","EpisodeList":[{"EpisodeNumber":0,"LevelList":[{}]},null]})"_json;
    // Write returns an error when it fails, so a false result means the text was stored. It
    // accepts the damaged record, which leaves the refusal to Load.
    ASSERT_FALSE(RecordStore::Write(C::GameObjectState, catalogue.dump()));
    DataLoadSaveManager<GameDataModel> store;
    LoadResult<GameDataModel> loaded = store.Load(C::GameObjectState);
    EXPECT_EQ(loaded.record, nullptr);
    // The load error puts its own prefix before the reason from the catalogue check; the null
    // entry stands at index 1.
    EXPECT_EQ(loaded.error, "it cannot be used: episode 1 is missing");
    // The move is asked for after the failed load. It frees the original key and returns the key
    // under which the damaged text is kept.
    const auto aside = store.QuarantineDamaged(C::GameObjectState);
    ASSERT_TRUE(aside);
    EXPECT_FALSE(engine::Prefs::HasKey(C::GameObjectState));
    EXPECT_TRUE(engine::Prefs::HasKey(*aside));
}

TEST_F(RecordCheckStoreTest, AStoredRecordNestedSixtyThousandDeepDoesNotLoad) {
    // GoldCoins is a real profile member, so the record is not refused for having none of its own.
    // The depth sits in a member the profile does not declare and must still be caught.
    const std::string deep = R"({"GoldCoins":1,"Extra":)" + std::string(60000, '[') + std::string(60000, ']') + "}";
    ASSERT_FALSE(RecordStore::Write(C::UserDataModelState, deep));
    LoadResult<UserDataModel> loaded = DataLoadSaveManager<UserDataModel>().Load(C::UserDataModelState);
    EXPECT_EQ(loaded.record, nullptr);
    EXPECT_EQ(loaded.error, "the JSON nests more than 64 levels deep, deeper than any record of the game");
}

TEST_F(RecordCheckStoreTest, AStoredRecordIsClampedAsItLoads) {
    // Mode 7 and x 1e30 are out of range while y -2 is inside, so one load shows both the clamping
    // and the keeping of values.
    const std::string text = R"({"DefaultGameStateVersion":"x","EpisodeList":[{"EpisodeNumber":0,"LevelList":[
        {"LevelNumber":0,"InstructionMode":7,"GameLayout":{"NonBoosters":[
            {"NonBoosterProperties":{"type":"0","positonX":"1e30","positonY":"-2"}}]}}]}]})";
    ASSERT_FALSE(RecordStore::Write(C::GameObjectState, text));
    auto loaded = DataLoadSaveManager<GameDataModel>().Load(C::GameObjectState);
    ASSERT_TRUE(loaded.record) << loaded.error;
    Level& level = FirstLevel(*loaded.record);
    EXPECT_EQ(level.InstructionMode, C::CheckStatus::Disable);
    EXPECT_EQ(level.GameLayout->NonBoosters->at(0)->XPosition(), CatalogueCheck::kMaxCoordinate);
    EXPECT_EQ(level.GameLayout->NonBoosters->at(0)->YPosition(), -2.0f);
}

TEST_F(RecordCheckStoreTest, AStoredProfileIsClampedAsItLoadsAndNeedsNoThemeList) {
    // The theme number has no member and falls back to Basic, while the null theme list does not
    // stop the profile from loading.
    ASSERT_FALSE(RecordStore::Write(C::UserDataModelState, R"({"GoldCoins":5,"CurrentActiveTheme":999,"Theme":null})"));
    LoadResult<UserDataModel> loaded = DataLoadSaveManager<UserDataModel>().Load(C::UserDataModelState);
    ASSERT_TRUE(loaded.record) << loaded.error;
    EXPECT_EQ(loaded.record->CurrentActiveTheme, C::ThemeType::Basic);
    EXPECT_EQ(loaded.record->GoldCoins, 5);
}

}  // namespace
}  // namespace huefall
