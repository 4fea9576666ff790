/*
 * Feeds small JSON texts to the readers of the game's records and checks which ones are refused. A
 * table pairs each bad text with a reader and a piece of the expected RecordShapeError message;
 * the loop parses the text, runs the reader and searches the message. The remaining tests mark the
 * lenient side: an empty object fits, and one declared member is enough among unknown ones.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/GameDataModel.h"
#include "data/GameObjectProperties.h"
#include "data/GameUserState.h"
#include "data/Json.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"

namespace huefall {
namespace {

using Reader = std::function<void(const Json&)>;

// Hides the record type behind one function signature, so that a single table or array can hold
// readers for different records. The value read is dropped, because only whether the conversion
// throws matters.
template <class T>
Reader ReaderOf() {
    return [](const Json& json) { (void)json.get<T>(); };
}

// One text that must be refused. The record label is used only in failure messages; the reader
// decides which type is tried.
struct ShapeCase {
    const char* record;
    Reader read;
    const char* json;
    const char* reason;  // part of the error's one-line message
};

TEST(RecordShape, JsonThatDoesNotFitTheRecordIsRejected) {
    // Values are not converted to fit: the number 5.6 is no text and "true" is no boolean. Range
    // counts as well: 3000000000 is above 2147483647, and 1e300 fits a double but not a float. An
    // object that has members but none of the record's own is refused, which catches one record
    // stored in place of another, such as profile members read as a catalogue. Errors inside
    // nested records name the inner type, as with Episode or Booster.
    const ShapeCase cases[] = {
        {"catalogue", ReaderOf<GameDataModel>(), "[]", "GameDataModel: the JSON is not an object"},
        {"catalogue", ReaderOf<GameDataModel>(), "null", "not an object"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"EpisodeList": "x"})", "member EpisodeList is not a list"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"EpisodeList": [5]})", "EpisodeList has an entry that is not an object"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"DefaultGameStateVersion": 5.6})", "DefaultGameStateVersion is not text"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"Rank": 3, "GoldCoins": 9})", "none of the record's members"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"EpisodeList": [{"EpisodePrice": 1.5}]})",
         "Episode: member EpisodePrice is not a 32-bit integer"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"EpisodeList": [{"EpisodePrice": 3000000000}]})",
         "EpisodePrice is not a 32-bit integer"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"EpisodeList": [{"LevelList": [{"LevelNumber": {}}]}]})",
         "Level: member LevelNumber is not a 32-bit integer"},
        {"catalogue", ReaderOf<GameDataModel>(), R"({"EpisodeList": [{"EpisodeStatus": "Finished"}]})",
         "EpisodeStatus is not a member name or number"},
        {"level", ReaderOf<Level>(), R"({"Boosters": [1]})", "member Boosters is not an object"},
        {"level", ReaderOf<Level>(), R"({"Boosters": {"Spawnee": []}})", "Booster: the JSON has none"},
        {"layout", ReaderOf<GameNonBoosters>(), R"({"NonBoosterProperties": {"type": []}})",
         "has a property that is not text: type"},
        {"layout", ReaderOf<GameNonBoosters>(), R"({"NonBoosterProperties": "type=3"})", "NonBoosterProperties is not an object"},
        {"layout", ReaderOf<GameNonBoosters>(), R"({"IsMovingEnable": "true"})", "IsMovingEnable is not true or false"},
        {"layout", ReaderOf<GameNonBoosters>(), R"({"XPosition": "1.5"})", "XPosition is not a number"},
        {"layout", ReaderOf<GameNonBoosters>(), R"({"XPosition": 1e300})", "XPosition is out of float range"},
        {"presets", ReaderOf<GameObjectProperties>(), R"({"BasicBall": ["friction"]})", "BasicBall is not an object"},
        {"profile", ReaderOf<UserDataModel>(), R"({"Music": []})", "member Music is not an object"},
        {"profile", ReaderOf<UserDataModel>(), R"({"GoldCoins": {"a": 1}})", "GoldCoins is not a 32-bit integer"},
        {"profile", ReaderOf<UserDataModel>(), R"({"UserLanguage": "Klingon"})", "UserLanguage is not a member name"},
        {"profile", ReaderOf<UserDataModel>(), R"({"Theme": {"Type": 0}})", "member Theme is not a list"},
        {"profile", ReaderOf<UserDataModel>(), R"({"IsNewUpdateAvailable": false, "IsUserDataUpdateAvailable": false})",
         "UserDataModel: the JSON has none"},
        {"flags", ReaderOf<UserUpdation>(), R"({"IsNewUpdateAvailable": "yes"})", "IsNewUpdateAvailable is not true or false"},
        {"flags", ReaderOf<UserUpdation>(), R"({"DefaultGameStateVersion": "5.6", "EpisodeList": []})", "UserUpdation: the JSON has none"},
        {"snapshot", ReaderOf<GameUserState>(), R"({"EpisodeDataList": [{"EpisodeNumber": "one"}]})",
         "EpisodeData: member episodeNumber is not a 32-bit integer"},
        {"snapshot", ReaderOf<GameUserState>(), R"({"ThemesDataList": [{"Price": 3}]})", "ThemeData: the JSON has none"},
    };
    for (const auto& c : cases) {
        // A reader that returns normally is recorded as a failure without ending the loop, so the
        // other cases still run. Only RecordShapeError is caught; a typing mistake in a table text
        // raises the parser's own error and fails the test.
        try {
            c.read(Json::parse(c.json));
            ADD_FAILURE() << c.record << " accepted " << c.json;
        } catch (const RecordShapeError& error) {
            // Searching for a part of the message lets a case give just the words that matter to
            // it.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.record << " " << c.json << " gave: " << error.what();
        }
    }
}

TEST(RecordShape, EmptyObjectFitsEveryRecord) {
    const Reader readers[] = {ReaderOf<GameDataModel>(), ReaderOf<Episode>(),    ReaderOf<Level>(),
                              ReaderOf<Items>(),         ReaderOf<Booster>(),    ReaderOf<GameLevelLayout>(),
                              ReaderOf<SpawneeBall>(),   ReaderOf<GameNonBoosters>(), ReaderOf<GameObjectProperties>(),
                              ReaderOf<UserDataModel>(), ReaderOf<GameMusic>(),  ReaderOf<GameTheme>(),
                              ReaderOf<BoosterShop>(),   ReaderOf<UserUpdation>(), ReaderOf<GameUserState>(),
                              ReaderOf<ThemeData>(),     ReaderOf<EpisodeData>(), ReaderOf<InstructionData>()};
    // The rule that at least one member must be known does not apply to an object with no members
    // at all, which gives a record of defaults.
    for (const auto& read : readers) EXPECT_NO_THROW(read(Json::object()));
}

TEST(RecordShape, ObjectWithOneDeclaredMemberAmongOthersFits) {
    // The unknown list is ignored, and the flag that is not given stays false.
    auto flags = Json::parse(R"({"Unrelated": [1], "IsUserDataUpdateAvailable": true})").get<UserUpdation>();
    EXPECT_TRUE(flags.IsUserDataUpdateAvailable);
    EXPECT_FALSE(flags.IsNewUpdateAvailable);
}

}  // namespace
}  // namespace huefall
