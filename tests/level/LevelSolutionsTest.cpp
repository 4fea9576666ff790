// The packed levels against their recorded solutions, as the built huefall-levelcheck played them:
// every level that has a solution is won when it is played back headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/EngineHarness.h"

namespace huefall::test {
namespace {

using C = GameConstants;

struct LevelCheckRun {
    int status = -1;
    std::vector<Json> results;  // one per line of --json output
};

// The results of the one run of huefall-levelcheck --json that CTest makes before these tests
// (the LevelSolutions fixture, tests/support/PlaySolutions.cmake).
LevelCheckRun ReadLevelCheckRun() {
    const std::string dir = HUEFALL_SOLUTIONS_RUN;
    LevelCheckRun run;
    std::ifstream status(dir + "/levelcheck.status");
    std::ifstream lines(dir + "/levelcheck.jsonl");
    if (!(status >> run.status) || !lines) {
        ADD_FAILURE() << "No results in " << dir << ": run these tests through ctest, which plays the solutions first.";
        return run;
    }
    for (std::string line; std::getline(lines, line);) {
        Json result = Json::parse(line, nullptr, false);
        if (result.is_discarded()) ADD_FAILURE() << "not a JSON line: " << line;
        else run.results.push_back(std::move(result));
    }
    return run;
}

bool IsBucket(C::NonBoosterType type) {
    return type == C::NonBoosterType::Bucket ||
           (type >= C::NonBoosterType::RedBucket && type <= C::NonBoosterType::OrangeBucket);
}

// Read once per test process.
const LevelCheckRun& SharedRun() {
    static const LevelCheckRun run = ReadLevelCheckRun();
    return run;
}

// A solution that wins with less than this left would be lost by a player a little slower.
constexpr double kLeastSecondsLeft = 10.0;
constexpr int kEpisodeZeroLevels = 40;

TEST(LevelSolutionsTest, EveryLevelWithASolutionIsWonAndEpisodeZeroHasAllItsLevels) {
    const LevelCheckRun& run = SharedRun();
    EXPECT_EQ(run.status, 0);
    std::set<int> firstEpisode;
    for (const Json& result : run.results) {
        EXPECT_TRUE(result.value("won", false)) << result.dump();
        EXPECT_GT(result.value("stars", 0), 0) << result.dump();
        EXPECT_GE(result.value("timeLeft", 0.0), kLeastSecondsLeft) << result.dump();
        EXPECT_FALSE(result.contains("problem")) << result.dump();
        if (result.value("episode", -1) == 0) firstEpisode.insert(result.value("level", -1));
    }
    std::set<int> all;
    for (int i = 0; i < kEpisodeZeroLevels; ++i) all.insert(i);
    EXPECT_EQ(firstEpisode, all);
}

bool HasMechanic(const Json& result, const std::string& name) {
    const Json& names = result.contains("mechanics") ? result["mechanics"] : Json::array();
    for (const Json& n : names) {
        if (n.is_string() && n.get<std::string>() == name) return true;
    }
    return false;
}

// A line-limited level gives three lines; its solution must not need the extra-lines offer.
TEST(LevelSolutionsTest, SolutionsOfLineLimitedLevelsDrawThreeLinesAtMost) {
    int limited = 0;
    for (const Json& result : SharedRun().results) {
        if (!HasMechanic(result, "line budget")) continue;
        ++limited;
        EXPECT_LE(result.value("lines", 99), 3) << result.dump();
        EXPECT_GE(result.value("lines", 0), 1) << result.dump();
    }
    EXPECT_GT(limited, 0);
}

std::shared_ptr<GameDataModel> PackedCatalogue() {
    engine::EngineHarness scratch;  // memory preferences: the packed catalogue is read
    return DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(C::DefaultGameLayout);
}

// The mechanics of episode 0 by level, as the tool reports them for the levels it played.
std::map<int, Json> EpisodeZeroResults() {
    std::map<int, Json> byLevel;
    for (const Json& result : SharedRun().results) {
        if (result.value("episode", -1) == 0) byLevel[result.value("level", -1)] = result;
    }
    return byLevel;
}

// The first level of the episode where a mechanic appears introduces it with its instruction.
TEST(LevelSolutionsTest, EachMechanicArrivesInEpisodeZeroWithItsInstruction) {
    struct Case {
        const char* mechanic;
        C::InstructionType instruction;
    };
    const Case cases[] = {
        {"filter", C::InstructionType::ColorFiltersInstruction},
        {"moving filter", C::InstructionType::MovableColorFiltersInstruction},
        {"pipe", C::InstructionType::InOuTLoderPipe},
        {"gear", C::InstructionType::GearInstruction},
        {"coloured gear", C::InstructionType::GearTextureInstruction},
        {"moving bar", C::InstructionType::MovingBarInstruction},
        {"line budget", C::InstructionType::LineRestriction},
    };
    auto catalogue = PackedCatalogue();
    ASSERT_NE(catalogue, nullptr);
    const auto& levels = *(*catalogue->EpisodeList)[0]->LevelList;
    const std::map<int, Json> results = EpisodeZeroResults();
    for (const Case& c : cases) {
        auto first = std::find_if(results.begin(), results.end(),
                                  [&](const auto& entry) { return HasMechanic(entry.second, c.mechanic); });
        ASSERT_NE(first, results.end()) << c.mechanic << " never appears in episode 0";
        const auto& level = levels.at(static_cast<size_t>(first->first));
        EXPECT_EQ(level->InstructionType, c.instruction) << c.mechanic << " first appears on level " << first->first;
        EXPECT_EQ(level->InstructionMode, C::CheckStatus::Enable) << c.mechanic << " on level " << first->first;
    }
}

// Levels 10 to 39 of episode 0 use every mechanic the placed objects offer.
TEST(LevelSolutionsTest, EpisodeZeroUsesEveryMechanicAfterItsFirstTen) {
    const std::map<int, Json> results = EpisodeZeroResults();
    for (const char* mechanic : {"filter", "moving filter", "pipe", "gear", "coloured gear", "moving bar",
                                 "background bar", "two spawners"}) {
        bool used = false;
        for (const auto& [level, result] : results) used = used || (level >= 10 && HasMechanic(result, mechanic));
        EXPECT_TRUE(used) << mechanic;
    }
}

std::string LayoutKey(const GameLevelLayout& layout) {
    std::multiset<std::string> pieces;
    for (const auto& piece : *layout.NonBoosters) {
        char text[160];
        std::snprintf(text, sizeof text, "%d %.2f %.2f %d %d %.2f %.2f", static_cast<int>(piece->Type()), piece->XPosition(),
                      piece->YPosition(), piece->Angle(), piece->IsMovingEnable() ? 1 : 0, piece->MovingPosX(),
                      piece->MovingPosY());
        pieces.insert(text);
    }
    std::string key;
    for (const auto& p : pieces) key += p + ";";
    return key;
}

// The levels of the packed catalogue that have a layout, in catalogue order.
std::vector<std::shared_ptr<Level>> AuthoredLevels() {
    std::vector<std::shared_ptr<Level>> authored;
    auto catalogue = PackedCatalogue();
    if (!catalogue) return authored;
    for (const auto& episode : *catalogue->EpisodeList) {
        for (const auto& level : *episode->LevelList) {
            if (!level->GameLayout->NonBoosters->empty()) authored.push_back(level);
        }
    }
    return authored;
}

TEST(LevelSolutionsTest, NoTwoAuthoredLevelsShareALayout) {
    std::map<std::string, std::string> seen;
    for (const auto& level : AuthoredLevels()) {
        const std::string id = level->LevelUniqueId.value_or("?");
        auto [at, fresh] = seen.emplace(LayoutKey(*level->GameLayout), id);
        EXPECT_TRUE(fresh) << id << " repeats the layout of " << at->second;
    }
}

// An entry pipe sends balls to its exit point: that point is inside the play area and an exit
// pipe stands there, so that the player sees where the balls come out.
TEST(LevelSolutionsTest, EveryEntryPipeHasItsExitPipeInThePlayArea) {
    int pipes = 0;
    for (const auto& level : AuthoredLevels()) {
        const auto& layout = *level->GameLayout->NonBoosters;
        const std::string id = level->LevelUniqueId.value_or("?");
        for (const auto& entry : layout) {
            if (entry->Type() != C::NonBoosterType::InLoaderPipe) continue;
            ++pipes;
            const float x = entry->MovingPosX(), y = entry->MovingPosY();
            EXPECT_LT(std::fabs(x), 3.0f) << id;
            EXPECT_LT(std::fabs(y), 5.0f) << id;
            const bool exitPlaced = std::any_of(layout.begin(), layout.end(), [&](const auto& piece) {
                return piece->Type() == C::NonBoosterType::OutLoderPipe && std::fabs(piece->XPosition() - x) < 0.01f &&
                       std::fabs(piece->YPosition() - y) < 0.01f;
            });
            EXPECT_TRUE(exitPlaced) << id << ": no exit pipe at (" << x << ", " << y << ")";
        }
    }
    EXPECT_GT(pipes, 0);
}

// A level counts its buckets in BucketCount; a count that differs loses or never ends.
TEST(LevelSolutionsTest, EveryAuthoredLevelCountsTheBucketsItPlaces) {
    const auto authored = AuthoredLevels();
    for (const auto& level : authored) {
        int buckets = 0;
        for (const auto& piece : *level->GameLayout->NonBoosters) buckets += IsBucket(piece->Type()) ? 1 : 0;
        EXPECT_EQ(level->BucketCount, buckets) << level->LevelUniqueId.value_or("?");
        EXPECT_FALSE(level->ItemsList->Spawnee->empty()) << level->LevelUniqueId.value_or("?");
    }
    EXPECT_GE(authored.size(), size_t{kEpisodeZeroLevels});
}

}  // namespace
}  // namespace huefall::test
