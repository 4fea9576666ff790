/*
 * Converts the profile, the snapshot and the volumes between JSON text and their C++ records, and
 * checks both directions. Reading covers absent members, names in another case and enumerations
 * given as a name or a number. Writing covers member order, explicit nulls and the exact text of
 * numbers, which saved files depend on.
 */
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "data/GameUserState.h"
#include "data/Json.h"
#include "data/UserDataModel.h"

namespace huefall {
namespace {
using C = GameConstants;

TEST(PlayerRecordsJson, ProfileWithoutMusicOrCountryReadsThemAsNull) {
    auto user = Json::parse(R"({"Rank": 2, "GoldCoins": 40, "UserNickName": "Asha"})").get<UserDataModel>();
    EXPECT_EQ(user.Music, nullptr);
    EXPECT_FALSE(user.UserCountry.has_value());
    // An empty optional differs from every string, even "", so an unset country matches no country
    // the code compares it with.
    for (const char* country : {C::India, C::Brazil, C::Chile, ""}) EXPECT_NE(user.UserCountry, country);
    EXPECT_FALSE(user.Theme.has_value());
    EXPECT_EQ(user.Rank, 2);
    EXPECT_EQ(user.UserNickName, "Asha");
    Json written = user;
    EXPECT_TRUE(written["Music"].is_null());
    EXPECT_TRUE(written["UserCountry"].is_null());
}

TEST(PlayerRecordsJson, EmptyCountryIsNotNull) {
    auto user = Json::parse(R"({"UserCountry": ""})").get<UserDataModel>();
    EXPECT_EQ(user.UserCountry, std::optional<std::string>(""));
    EXPECT_NE(user.UserCountry, C::India);
}

TEST(PlayerRecordsJson, ProfileMembersAreWrittenInOrder) {
    // The key order seen here is the order of writing, so adding or moving a profile member
    // changes this list too.
    Json written = UserDataModel();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {
        "Rank", "UserNickName", "Avatar", "GoldCoins", "UserGamePoints", "AppVersion", "AppBundleIdentifier",
        "PrivacyInstructionMode", "MainScreenInstructionMode", "CurrentActiveTheme", "UserCountry",
        "UserLanguage", "Music", "Theme", "BoosterShopping"};
    EXPECT_EQ(keys, expected);
}

TEST(PlayerRecordsJson, SnapshotEntriesMatchConstructorParametersInAnyCase) {
    auto state = Json::parse(R"({
        "EpisodeDataList": [{"episodenumber": 1, "EPISODESTATUS": "Inprogress", "UserLevelWonCount": 6},
                            {"EpisodeNumber": 2}],
        "ThemesDataList": [{"TYPE": 2, "themestatus": 4}],
        "InstructionDataList": [{"instructionType": "UndoInstruction", "INSTRUCTIONMODE": 1,
                                 "InstructionEpisodeNumber": 0, "instructionlevelnumber": 1}]})")
                     .get<GameUserState>();
    const auto& episode = *state.EpisodeDataList->at(0);
    EXPECT_EQ(episode.EpisodeNumber, 1);
    EXPECT_EQ(episode.EpisodeStatus, C::ProgressStatus::Inprogress);
    EXPECT_EQ(episode.UserLevelWonCount, 6);
    // The second entry gives only its number; the missing status and count take the defaults
    // Locked and 0.
    EXPECT_EQ(state.EpisodeDataList->at(1)->EpisodeStatus, C::ProgressStatus::Locked);
    EXPECT_EQ(state.EpisodeDataList->at(1)->UserLevelWonCount, 0);
    // Enumerations also arrive as numbers: type 2 is Beach and status 4 is Active.
    EXPECT_EQ(state.ThemesDataList->at(0)->Type, C::ThemeType::Beach);
    EXPECT_EQ(state.ThemesDataList->at(0)->ThemeStatus, C::ProgressStatus::Active);
    const auto& step = *state.InstructionDataList->at(0);
    EXPECT_EQ(step.InstructionType, C::InstructionType::UndoInstruction);
    EXPECT_EQ(step.InstructionMode, C::CheckStatus::Disable);
    EXPECT_EQ(step.InstructionLevelNumber, 1);
}

TEST(PlayerRecordsJson, SnapshotRoundTripsWithUndosAndPascalCaseEntries) {
    GameUserState state;
    state.UserNickName = "\u0930\u093E\u092E";  // Devanagari survives the JSON round trip
    state.Undos = 3;
    state.EpisodeDataList.emplace();
    state.EpisodeDataList->push_back(std::make_shared<EpisodeData>(1, C::ProgressStatus::Completed, 30));
    Json written = state;
    EXPECT_EQ(written["Undos"], 3);
    // The member is written under the plural name alone.
    EXPECT_EQ(written.count("Undo"), 0u);
    EXPECT_EQ(written["EpisodeDataList"][0].dump(), R"({"EpisodeNumber":1,"EpisodeStatus":3,"UserLevelWonCount":30})");
    auto back = Json::parse(written.dump(2)).get<GameUserState>();
    // The records are compared through their JSON form, which covers the contents of the listed
    // entries rather than their pointers.
    EXPECT_EQ(Json(back), written);
}

TEST(PlayerRecordsJson, VolumesAreWrittenAsShortDecimals) {
    GameMusic music{0.3f, 1.0f};
    // Widened to double, 0.3f would print as 0.30000001192092896; the short form must still read
    // back as the same float, which the next check proves.
    EXPECT_EQ(Json(music).dump(), R"({"GameMusicStatus":0.3,"GameSoundStatus":1.0})");
    EXPECT_EQ(Json::parse(Json(music).dump()).get<GameMusic>().GameMusicStatus, 0.3f);
}

}  // namespace
}  // namespace huefall
