/*
 * Reads the default records packed with the game and checks the rules their data has to keep. Each
 * test loads through ReadExact, which also demands that the packed text is exactly what the
 * records would write, and then looks at one subject: catalogue numbering and locks, episode
 * prices, ball presets or the starting profile. A failure can thus come from an edit to the packed
 * data or from a change in how a record is written.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/BallPresetMerge.h"
#include "data/EnumNames.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "data/GameObjectProperties.h"
#include "data/Json.h"
#include "data/TextParse.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "engine/Resources.h"

namespace huefall {
namespace {
using C = GameConstants;

// ASSERT macros cannot be used in a function that returns a value, so a missing resource is
// recorded as a failure and "{}" lets the parse go on.
std::string Packed(const char* name) {
    auto text = engine::Resources::LoadText(name);
    if (!text) ADD_FAILURE() << "packed resource " << name << " is missing";
    return text.value_or("{}");
}

// Parses the packed text into T and checks that writing T gives back the very same text.
template <class T>
T ReadExact(const char* name) {
    std::string text = Packed(name);
    T record = Json::parse(text).get<T>();
    // Members the record does not declare are dropped on reading, so a misspelt one in the packed
    // text shows up here as a difference, as do a missing member, another order or a stale
    // computed view. The newline is added because dump does not end with one.
    EXPECT_EQ(Json(record).dump(2) + "\n", text) << name << " is not in the records' written form";
    return record;
}

TEST(PackedDefaults, EveryDefaultReadsAndIsWrittenAsItIsPacked) {
    ReadExact<GameDataModel>(C::DefaultGameLayout);
    ReadExact<GameObjectProperties>(C::DefaultGameObjectProperties);
    ReadExact<UserDataModel>(C::DefaultUserDataModel);
    ReadExact<UserUpdation>(C::UserUpdates);
}

TEST(PackedDefaults, CatalogueIsIndexedByNumberAndOpensOnlyTheFirstLevel) {
    auto model = ReadExact<GameDataModel>(C::DefaultGameLayout);
    ASSERT_TRUE(model.EpisodeList.has_value());
    for (size_t e = 0; e < model.EpisodeList->size(); ++e) {
        const auto& episode = model.EpisodeList->at(e);
        ASSERT_NE(episode, nullptr);
        // Number and position have to agree, so an episode can be reached by using its number as
        // the index.
        EXPECT_EQ(episode->EpisodeNumber, static_cast<int32_t>(e));
        EXPECT_EQ(episode->EpisodeStatus, e == 0 ? C::ProgressStatus::Unlocked : C::ProgressStatus::Locked);
        ASSERT_TRUE(episode->LevelList.has_value());
        // These constants are the last level number, not a count. Numbering starts at 0, so the
        // list holds one entry more.
        int32_t last = e == 0 ? C::EpisodeZeroTotalLevel : C::TotalLevel;
        EXPECT_EQ(episode->LevelList->size(), static_cast<size_t>(last + 1)) << "episode " << e;
        for (size_t l = 0; l < episode->LevelList->size(); ++l) {
            const auto& level = episode->LevelList->at(l);
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->LevelNumber, static_cast<int32_t>(l));
            // Every level of the first episode except its first starts locked, although the
            // episode itself is unlocked.
            bool first = e == 0 && l == 0;
            EXPECT_EQ(level->LevelStatus, first ? C::ProgressStatus::Unlocked : C::ProgressStatus::Locked);
            // A level without a step must not hold its start back for a tap on the guide.
            bool hasStep = level->InstructionType != C::InstructionType::Disabled;
            EXPECT_EQ(level->InstructionMode, hasStep ? C::CheckStatus::Enable : C::CheckStatus::Disable);
            // The reader accepts null for these parts, so their presence has to be checked on the
            // data.
            ASSERT_NE(level->Boosters, nullptr);
            EXPECT_EQ(level->Boosters->BoosterUpdated, C::BoosterUpdated::NotUpdated);
            ASSERT_NE(level->ItemsList, nullptr);
            EXPECT_TRUE(level->ItemsList->Spawnee.has_value());
            ASSERT_NE(level->GameLayout, nullptr);
            ASSERT_TRUE(level->GameLayout->NonBoosters.has_value());
            // Every placed record is one of the kinds placement knows.
            for (const auto& piece : *level->GameLayout->NonBoosters) {
                ASSERT_NE(piece, nullptr) << e << ":" << l;
                // Reading keeps numbers without a member, so the range is checked here. A negative
                // number turns huge as size_t, so the one comparison covers both ends.
                const auto kind = static_cast<size_t>(piece->Type());
                EXPECT_LT(kind, std::size(EnumNames<C::NonBoosterType>::names)) << e << ":" << l;
            }
        }
    }
    EXPECT_EQ(model.EpisodeList->at(0)->LevelList->at(0)->InstructionType, C::InstructionType::FirstDrawLine);
}

TEST(PackedDefaults, EpisodesAfterTheFirstCostMoreAndMore) {
    auto model = ReadExact<GameDataModel>(C::DefaultGameLayout);
    ASSERT_TRUE(model.EpisodeList.has_value());
    EXPECT_EQ(model.EpisodeList->at(0)->EpisodePrice, 0);
    // Starts at 1 because each price is compared with the one before. Equal prices fail too.
    for (size_t e = 1; e < model.EpisodeList->size(); ++e) {
        EXPECT_GT(model.EpisodeList->at(e)->EpisodePrice, model.EpisodeList->at(e - 1)->EpisodePrice);
    }
}

TEST(PackedDefaults, PresetsMergeIntoThePackedCatalogue) {
    // Read anew for this test, so a merge that changes the model cannot affect the others.
    auto model = ReadExact<GameDataModel>(C::DefaultGameLayout);
    auto presets = ReadExact<GameObjectProperties>(C::DefaultGameObjectProperties);
    EXPECT_TRUE(MergeBallPresets(model, presets));
}

// A missing key and text that is not a number are reported separately. Both return 0 so the
// comparison can go on, but the test has already failed by then, whatever the comparison says.
float Preset(const PropertyBag& preset, const char* key) {
    const std::string* text = preset.Find(key);
    if (!text) ADD_FAILURE() << "preset lacks " << key;
    auto value = text ? ParseFloatText(*text) : std::nullopt;
    if (text && !value) ADD_FAILURE() << key << " is not a number: " << *text;
    return value.value_or(0.0f);
}

TEST(PackedDefaults, EachBallKindStandsOutInItsOwnProperty) {
    auto presets = ReadExact<GameObjectProperties>(C::DefaultGameObjectProperties);
    const auto& basic = presets.BasicBall;
    // The comparisons are strict, so a special ball that merely equals the basic one in its
    // property fails.
    EXPECT_GT(Preset(presets.BouncyBall, C::SpawnItemBounciness), Preset(basic, C::SpawnItemBounciness));
    EXPECT_GT(Preset(presets.MassBall, C::SpawnItemlMass), Preset(basic, C::SpawnItemlMass));
    EXPECT_GT(Preset(presets.FrictionBall, C::SpawnItemFriction), Preset(basic, C::SpawnItemFriction));
    EXPECT_GT(Preset(presets.GravityBall, C::SpawnItemGravity), Preset(basic, C::SpawnItemGravity));
}

TEST(PackedDefaults, ProfileOwnsAndAppliesTheBasicThemeOnly) {
    auto user = ReadExact<UserDataModel>(C::DefaultUserDataModel);
    EXPECT_EQ(user.AppVersion, "5.6");
    EXPECT_EQ(user.PrivacyInstructionMode, C::CheckStatus::Enable);
    EXPECT_EQ(user.MainScreenInstructionMode, C::CheckStatus::Enable);
    ASSERT_NE(user.Music, nullptr);
    ASSERT_TRUE(user.Theme.has_value());
    for (size_t t = 0; t < user.Theme->size(); ++t) {
        const auto& theme = user.Theme->at(t);
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->Type, static_cast<C::ThemeType>(t));  // the screens index themes by number
        // As each type equals its index, at most one theme can match the active one. That one is
        // marked Inprogress, and the others have to be Locked.
        bool applied = theme->Type == user.CurrentActiveTheme;
        EXPECT_EQ(theme->ThemeStatus, applied ? C::ProgressStatus::Inprogress : C::ProgressStatus::Locked);
    }
    ASSERT_TRUE(user.BoosterShopping.has_value());
    // Also guards the price check below, where at(0) would throw on an empty list.
    ASSERT_FALSE(user.BoosterShopping->empty());  // every booster is sold at the first entry's price
    EXPECT_GT(user.BoosterShopping->at(0)->Price, 0);
}

}  // namespace
}  // namespace huefall
