// The packed levels against their recorded solutions, through the built huefall-levelcheck:
// every level that has a solution is won when it is played back headless.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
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

LevelCheckRun RunLevelCheck() {
    const std::string command = std::string(HUEFALL_TOOLS_DIR) + "/huefall-levelcheck --json 2>&1";
    LevelCheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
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

TEST(LevelSolutionsTest, EveryLevelWithASolutionIsWonAndEpisodeZeroHasItsFirstTen) {
    LevelCheckRun run = RunLevelCheck();
    EXPECT_EQ(run.status, 0);
    std::set<int> firstEpisode;
    for (const Json& result : run.results) {
        EXPECT_TRUE(result.value("won", false)) << result.dump();
        EXPECT_GT(result.value("stars", 0), 0) << result.dump();
        EXPECT_FALSE(result.contains("problem")) << result.dump();
        if (result.value("episode", -1) == 0) firstEpisode.insert(result.value("level", -1));
    }
    EXPECT_EQ(firstEpisode, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A level counts its buckets in BucketCount; a count that differs loses or never ends.
TEST(LevelSolutionsTest, EveryAuthoredLevelCountsTheBucketsItPlaces) {
    engine::EngineHarness scratch;  // memory preferences: the packed catalogue is read
    auto catalogue = DataLoadSaveManager<GameDataModel>().LoadJsonGameDataObject(C::DefaultGameLayout);
    ASSERT_NE(catalogue, nullptr);
    int authored = 0;
    for (const auto& episode : *catalogue->EpisodeList) {
        for (const auto& level : *episode->LevelList) {
            const auto& layout = *level->GameLayout->NonBoosters;
            if (layout.empty()) continue;
            ++authored;
            int buckets = 0;
            for (const auto& piece : layout) buckets += IsBucket(piece->Type()) ? 1 : 0;
            EXPECT_EQ(level->BucketCount, buckets) << level->LevelUniqueId.value_or("?");
            EXPECT_FALSE(level->ItemsList->Spawnee->empty()) << level->LevelUniqueId.value_or("?");
        }
    }
    EXPECT_GE(authored, 10);
}

}  // namespace
}  // namespace huefall::test
