// Forged stored catalogues (anyone can write one: the pass phrase ships with the game). Each row
// stores a damaged copy of the packed catalogue in a real data dir and plays level 0:0 with its
// recorded solution through the built game, headless: the game must end normally and say either
// how the level ended or, in a sentence, why the record was not used.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "data/GameConstants.h"
#include "data/Json.h"
#include "data/store/RecordStore.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"

namespace huefall::test {
namespace {

namespace fs = std::filesystem;

enum class Expect {
    Won,               // the stored record is used (maybe clamped) and the solution still wins
    Ends,              // the stored record is used (maybe clamped): the level ends won or lost
    PackedInstead,     // refused with a sentence; the packed catalogue is used instead
    Runs,              // the record is used and the game runs to its end, but the recorded input
                       // does not fit the changed level, so there is no outcome to check
    NotPlayable,       // the record is used, but level 0:0 has nothing to place: the game says so
};

struct ForgedCase {
    const char* name;
    std::function<void(Json&)> forge;
    Expect expect;
};

void PrintTo(const ForgedCase& c, std::ostream* out) { *out << c.name; }

fs::path Assets() {
    const char* assets = std::getenv("HUEFALL_ASSETS");
    return fs::path(assets ? assets : HUEFALL_SOURCE_ASSETS);
}

Json PackedCatalogue() {
    std::ifstream in(Assets() / "DefaultGameState.json");
    return Json::parse(in);
}

Json& Level00(Json& c) { return c["EpisodeList"][0]["LevelList"][0]; }
Json& Layout00(Json& c) { return Level00(c)["GameLayout"]["NonBoosters"]; }
Json& Spawns00(Json& c) { return Level00(c)["ItemsList"]["Spawnee"]; }

// Sets one property of every layout record (or every spawner) of level 0:0.
std::function<void(Json&)> EveryPiece(const char* key, Json value) {
    return [key, value](Json& c) {
        for (Json& piece : Layout00(c)) piece["NonBoosterProperties"][key] = value;
    };
}
std::function<void(Json&)> EverySpawner(const char* key, Json value) {
    return [key, value](Json& c) {
        for (Json& ball : Spawns00(c)) ball["SpawnItemProperties"][key] = value;
    };
}
std::function<void(Json&)> Level00Member(const char* member, Json value) {
    return [member, value](Json& c) { Level00(c)[member] = value; };
}

struct GameRun {
    bool exitedNormally = false;
    int status = -1;
    std::string output;
};

GameRun RunGame(const fs::path& dataDir) {
    const fs::path game = fs::path(HUEFALL_TOOLS_DIR).parent_path() / "huefall";
    // The kill is a safety net only: a run that needs it has hung.
    const std::string command = "timeout -s KILL 600 '" + game.string() + "' --headless --replay '" +
                                (Assets() / "solutions" / "0-0.json").string() + "' --data-dir '" + dataDir.string() +
                                "' 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitedNormally = WIFEXITED(status);
    run.status = run.exitedNormally ? WEXITSTATUS(status) : -1;
    return run;
}

// A fresh data dir per row.
template <class Case>
class ForgedRecordTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = fs::temp_directory_path() / ("huefall-forged-" + std::to_string(seed()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Store(const std::string& text, const char* key = GameConstants::GameObjectState) {
        auto prefs = std::make_shared<engine::SqlitePrefs>(dir_ / "prefs.sqlite3");
        engine::Prefs::UseBackend(prefs);
        const auto failed = RecordStore::Write(key, text);
        engine::Prefs::UseBackend(nullptr);
        ASSERT_FALSE(failed) << *failed;
    }

    fs::path dir_;
};

using ForgedCatalogueTest = ForgedRecordTest<ForgedCase>;

bool EndsAsALevel(const std::string& output) {
    return output.find("0:0 won") != std::string::npos || output.find("0:0 lost") != std::string::npos;
}

TEST_P(ForgedCatalogueTest, NeverCrashesOrHangsAndSaysWhatHappened) {
    Json catalogue = PackedCatalogue();
    GetParam().forge(catalogue);
    Store(catalogue.dump());
    const GameRun run = RunGame(dir_);
    ASSERT_TRUE(run.exitedNormally) << "the game crashed or hung:\n" << run.output;
    switch (GetParam().expect) {
        case Expect::Won:
        case Expect::Ends:
            // A replay fails unless its level is won.
            EXPECT_EQ(run.status, run.output.find("0:0 won") != std::string::npos ? 0 : 1) << run.output;
            EXPECT_TRUE(EndsAsALevel(run.output)) << run.output;
            if (GetParam().expect == Expect::Won) {
                EXPECT_NE(run.output.find("0:0 won"), std::string::npos) << run.output;
            }
            EXPECT_EQ(run.output.find("packed catalogue"), std::string::npos) << run.output;
            break;
        case Expect::PackedInstead:
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("0:0 won"), std::string::npos) << "the packed level 0:0 is won:\n" << run.output;
            EXPECT_NE(run.output.find("; the packed catalogue is used instead."), std::string::npos) << run.output;
            break;
        case Expect::Runs:
            EXPECT_EQ(run.status, run.output.find("0:0 won") != std::string::npos ? 0 : 1) << run.output;
            EXPECT_EQ(run.output.find("packed catalogue"), std::string::npos) << run.output;
            break;
        case Expect::NotPlayable:
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_EQ(run.output, "Level 0:0 has no layout yet, so it cannot be played.\n");
            break;
    }
}

std::function<void(Json&)> Repeat(int times) {
    return [times](Json& c) {
        Json pieces = Layout00(c);
        for (int i = 1; i < times; ++i) {
            for (const Json& piece : pieces) Layout00(c).push_back(piece);
        }
    };
}

const ForgedCase kCases[] = {
    // Positions far outside the play area, or not numbers at all.
    {"ObjectsRepeatedFourTimes", Repeat(4), Expect::Won},
    {"PositionNaNText", EveryPiece("positonX", "nan"), Expect::Ends},
    {"PositionInfinityText", EveryPiece("positonY", "inf"), Expect::Ends},
    {"PositionHuge", EveryPiece("positonX", "1e30"), Expect::Ends},
    {"PositionNegativeHuge", EveryPiece("positonY", "-3.4e38"), Expect::Ends},
    {"MovingEndHuge", [](Json& c) {
         EveryPiece("movingPosX", "1e30")(c);
         EveryPiece("isMovingEnable", "true")(c);
     }, Expect::Ends},
    {"AngleIntMax", EveryPiece("angle", std::to_string(INT_MAX)), Expect::Ends},
    {"SpawnPositionIntMax", EverySpawner("spawneeXpos", std::to_string(INT_MAX)), Expect::Ends},
    {"SpawnPositionIntMin", EverySpawner("spawneeYpos", std::to_string(INT_MIN)), Expect::Ends},
    // Enumeration numbers no kind has.
    {"PieceType999", EveryPiece("type", "999"), Expect::Ends},
    {"PieceTypeMinusOne", EveryPiece("type", "-1"), Expect::Ends},
    {"PieceColour999", EveryPiece("color", "999"), Expect::Won},
    {"PieceColourMinusOne", EveryPiece("color", "-1"), Expect::Won},
    {"HintList999", EveryPiece("hintListType", "999"), Expect::Won},
    {"SpawnType999", EverySpawner("type", "999"), Expect::Ends},
    {"SpawnColour999", EverySpawner("color", "999"), Expect::Ends},
    {"SpawnColourMinusOne", EverySpawner("color", "-1"), Expect::Ends},
    {"LevelStatus999", Level00Member("LevelStatus", 999), Expect::Won},
    {"LevelStatusMinusOne", Level00Member("LevelStatus", -1), Expect::Won},
    // Clamped to no tutorial: the solution's tap on the guide then pauses the level.
    {"InstructionMode999", Level00Member("InstructionMode", 999), Expect::Runs},
    {"InstructionType999", Level00Member("InstructionType", 999), Expect::Ends},
    {"InstructionTypeMinusOne", Level00Member("InstructionType", -1), Expect::Ends},
    {"BoosterUpdated999", [](Json& c) { Level00(c)["Boosters"]["BoosterUpdated"] = 999; }, Expect::Won},
    {"EpisodeStatusMinusOne", [](Json& c) { c["EpisodeList"][0]["EpisodeStatus"] = -1; }, Expect::Won},
    // Counts no level could use.
    {"BucketCountIntMax", Level00Member("BucketCount", INT_MAX), Expect::Ends},
    {"BucketCountNegative", Level00Member("BucketCount", -5), Expect::Ends},
    {"TwentyThousandBalls", [](Json& c) {
         const Json ball = Spawns00(c).at(0);
         for (int i = 0; i < 20000; ++i) Spawns00(c).push_back(ball);
     }, Expect::Won},
    {"TwentyThousandObjects", [](Json& c) {
         const Json piece = Layout00(c).at(1);
         for (int i = 0; i < 20000; ++i) Layout00(c).push_back(piece);
     }, Expect::Won},
    {"BoostersIntMax", [](Json& c) {
         for (Json& episode : c["EpisodeList"]) {
             for (Json& level : episode["LevelList"]) {
                 for (auto& [key, value] : level["Boosters"].items()) {
                     if (key != "BoosterUpdated") value = INT_MAX;
                 }
                 level["LevelStatus"] = static_cast<int>(GameEnums::ProgressStatus::Inprogress);
             }
         }
         c["EpisodeList"][0]["EpisodeStatus"] = static_cast<int>(GameEnums::ProgressStatus::Inprogress);
     }, Expect::Won},
    {"BoostersNegative", [](Json& c) {
         for (auto& [key, value] : Level00(c)["Boosters"].items()) value = INT_MIN;
     }, Expect::Won},
    // Missing lists and records.
    {"EpisodeListNull", [](Json& c) { c["EpisodeList"] = nullptr; }, Expect::PackedInstead},
    {"EpisodeListEmpty", [](Json& c) { c["EpisodeList"] = Json::array(); }, Expect::PackedInstead},
    {"FirstEpisodeNull", [](Json& c) { c["EpisodeList"][0] = nullptr; }, Expect::PackedInstead},
    {"LaterEpisodeNull", [](Json& c) { c["EpisodeList"][2] = nullptr; }, Expect::PackedInstead},
    {"LevelListNull", [](Json& c) { c["EpisodeList"][0]["LevelList"] = nullptr; }, Expect::PackedInstead},
    {"LaterLevelListNull", [](Json& c) { c["EpisodeList"][1]["LevelList"] = nullptr; }, Expect::PackedInstead},
    {"FirstLevelNull", [](Json& c) { c["EpisodeList"][0]["LevelList"][0] = nullptr; }, Expect::PackedInstead},
    {"NextLevelNull", [](Json& c) { c["EpisodeList"][0]["LevelList"][1] = nullptr; }, Expect::PackedInstead},
    {"LayoutNull", Level00Member("GameLayout", nullptr), Expect::NotPlayable},
    {"LayoutListNull", [](Json& c) { Level00(c)["GameLayout"]["NonBoosters"] = nullptr; }, Expect::NotPlayable},
    {"LayoutEntryNull", [](Json& c) { Layout00(c).insert(Layout00(c).begin(), nullptr); }, Expect::Ends},
    {"ItemsNull", Level00Member("ItemsList", nullptr), Expect::Ends},
    {"SpawnListNull", [](Json& c) { Level00(c)["ItemsList"]["Spawnee"] = nullptr; }, Expect::Ends},
    {"SpawnEntryNull", [](Json& c) { Spawns00(c).insert(Spawns00(c).begin(), nullptr); }, Expect::Ends},
    {"BoostersNull", Level00Member("Boosters", nullptr), Expect::Won},
    {"BagsNull", [](Json& c) {
         for (Json& piece : Layout00(c)) piece["NonBoosterProperties"] = nullptr;
     }, Expect::Ends},
    // Lists shorter than the numbers claim.
    {"OneLevelEpisode", [](Json& c) {
         Json& levels = c["EpisodeList"][0]["LevelList"];
         levels.erase(levels.begin() + 1, levels.end());
     }, Expect::Won},
    {"OneEpisode", [](Json& c) {
         Json& episodes = c["EpisodeList"];
         episodes.erase(episodes.begin() + 1, episodes.end());
     }, Expect::Won},
    {"NumbersClaimMore", [](Json& c) {
         Level00(c)["LevelNumber"] = 39;
         c["EpisodeList"][0]["EpisodeNumber"] = 3;
     }, Expect::Won},
};

INSTANTIATE_TEST_SUITE_P(Rows, ForgedCatalogueTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ForgedCase>& info) { return std::string(info.param.name); });

// Profiles: values out of range are clamped, a profile that cannot be read is replaced by the
// packed one with a sentence, and level 0:0 is still won with its solution.
struct ForgedProfileCase {
    const char* name;
    std::function<void(Json&)> forge;
    bool packedInstead = false;
};

constexpr const char* kDeepMarker = "nested 60000 deep";

void PrintTo(const ForgedProfileCase& c, std::ostream* out) { *out << c.name; }

using ForgedProfileTest = ForgedRecordTest<ForgedProfileCase>;

TEST_P(ForgedProfileTest, TheLevelIsStillWon) {
    std::ifstream in(Assets() / "DefaultUserProperties.json");
    Json profile = Json::parse(in);
    GetParam().forge(profile);
    // Text too deep to build as a tree here (writing it would recurse): spliced in as text.
    std::string text = profile.dump();
    const std::string marker = "\"" + std::string(kDeepMarker) + "\"";
    if (auto at = text.find(marker); at != std::string::npos) {
        text.replace(at, marker.size(), std::string(60000, '[') + std::string(60000, ']'));
    }
    Store(text, GameConstants::UserDataModelState);
    const GameRun run = RunGame(dir_);
    ASSERT_TRUE(run.exitedNormally) << "the game crashed or hung:\n" << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("0:0 won"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("; the packed profile is used instead.") != std::string::npos, GetParam().packedInstead)
        << run.output;
}

std::function<void(Json&)> Member(const char* member, Json value) {
    return [member, value](Json& p) { p[member] = value; };
}

INSTANTIATE_TEST_SUITE_P(Rows, ForgedProfileTest,
                         ::testing::Values(ForgedProfileCase{"Theme999", Member("CurrentActiveTheme", 999)},
                                           ForgedProfileCase{"ThemeMinusOne", Member("CurrentActiveTheme", -1)},
                                           ForgedProfileCase{"Language999", Member("UserLanguage", 999)},
                                           ForgedProfileCase{"LanguageMinusOne", Member("UserLanguage", -1)},
                                           ForgedProfileCase{"AvatarIntMax", Member("Avatar", INT_MAX)},
                                           ForgedProfileCase{"GoldIntMax", Member("GoldCoins", INT_MAX)},
                                           ForgedProfileCase{"PointsIntMax", Member("UserGamePoints", INT_MAX)},
                                           ForgedProfileCase{"ThemeListNull", Member("Theme", nullptr)},
                                           ForgedProfileCase{"MusicNull", Member("Music", nullptr)},
                                           ForgedProfileCase{"NestedSixtyThousandDeep", Member("Extra", kDeepMarker), true},
                                           ForgedProfileCase{"GoldNotANumber", Member("GoldCoins", "lots"), true}),
                         [](const ::testing::TestParamInfo<ForgedProfileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall::test
