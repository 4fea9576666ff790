// Every packed level as a puzzle, through the built huefall-levelcheck --puzzle --probe: its
// solution wins on every seed with time to spare, its opening taps alone lose, and so does each
// obvious single stroke (those are left to the release build). The whole check is run once per
// test run by CTest (the LevelPuzzle fixture, tests/support/PlaySolutions.cmake); spoilt copies
// of a level are checked here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/Json.h"
#include "support/ToolRunner.h"

namespace huefall::test {
namespace {
namespace fs = std::filesystem;

struct PuzzleRun {
    int status = -1;
    std::vector<Json> results;
    std::string out;
};

PuzzleRun RunPuzzleCheck(const std::vector<std::string>& args, const fs::path& work,
                         const std::map<std::string, std::string>& env = {}) {
    ToolRun run = RunTool("huefall-levelcheck", args, "", work, env);
    PuzzleRun puzzle{run.status, {}, run.out};
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        Json result = Json::parse(line, nullptr, false);
        if (!result.is_discarded()) puzzle.results.push_back(std::move(result));
    }
    return puzzle;
}

fs::path ScratchDir(const std::string& name) {
    std::random_device seed;
    return fs::temp_directory_path() / ("huefall-puzzle-" + name + "-" + std::to_string(seed()));
}

PuzzleRun ReadPuzzleRun() {
    const std::string dir = HUEFALL_SOLUTIONS_RUN;
    PuzzleRun run;
    std::ifstream status(dir + "/puzzle.status");
    std::ifstream lines(dir + "/puzzle.jsonl");
    if (!(status >> run.status) || !lines) {
        ADD_FAILURE() << "No puzzle results in " << dir << ": run these tests through ctest, which checks the levels first.";
        return run;
    }
    for (std::string line; std::getline(lines, line);) {
        run.out += line + "\n";
        Json result = Json::parse(line, nullptr, false);
        if (!result.is_discarded()) run.results.push_back(std::move(result));
    }
    return run;
}

const PuzzleRun& SharedRun() {
    static const PuzzleRun run = ReadPuzzleRun();
    return run;
}

std::string Id(const Json& result) {
    return std::to_string(result.value("episode", -1)) + ":" + std::to_string(result.value("level", -1));
}

TEST(LevelPuzzleTest, EveryLevelIsAPuzzle) {
    const PuzzleRun& run = SharedRun();
    ASSERT_EQ(run.results.size(), 130u) << run.out;  // every level of the four episodes
    for (const Json& result : run.results) {
        const Json failures = result.value("failures", Json::array());
        EXPECT_TRUE(failures.empty()) << Id(result) << ": " << failures.dump();
    }
    EXPECT_EQ(run.status, 0) << run.out;
}

// Each level met every obvious stroke: a run without them would hold levels that fall to one.
TEST(LevelPuzzleTest, EachLevelWasTriedWithTheObviousStrokes) {
    if (!HUEFALL_PUZZLE_PROBED) GTEST_SKIP() << "the sanitizer build leaves the obvious strokes to the release build";
    ASSERT_FALSE(SharedRun().results.empty());
    for (const Json& result : SharedRun().results) {
        EXPECT_TRUE(result.contains("fallsTo") && result["fallsTo"].is_array()) << Id(result);
    }
}

TEST(LevelPuzzleTest, EachLevelIsPlayedOnSixSeedsAndWithNothingDrawn) {
    for (const Json& result : SharedRun().results) {
        std::vector<int> seeds;
        for (const Json& end : result.value("seeds", Json::array())) seeds.push_back(end.value("seed", 0));
        EXPECT_EQ(seeds, (std::vector<int>{1, 2, 3, 4, 5, 6})) << Id(result);
        EXPECT_TRUE(result.contains("undrawn")) << Id(result);
        if (result.value("won", false)) {
            EXPECT_GE(result.value("lines", 0), 1) << Id(result);
        }
    }
}

// A scratch copy of the packed assets whose level 0:0 the test may spoil.
class SpoiltLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ScratchDir("spoilt");
        const char* packed = std::getenv("HUEFALL_ASSETS");
        ASSERT_NE(packed, nullptr);
        fs::create_directories(dir_);
        fs::copy(packed, dir_ / "assets", fs::copy_options::recursive);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path Asset(const std::string& name) const { return dir_ / "assets" / name; }
    PuzzleRun Check() const {
        return RunPuzzleCheck({"--puzzle", "--level", "0:0"}, dir_ / "run", {{"HUEFALL_ASSETS", (dir_ / "assets").string()}});
    }
    fs::path dir_;
};

// Level 0:0 drops its balls from the pipe at x -2; its bucket moved under the pipe fills itself.
TEST_F(SpoiltLevelTest, ALevelThatFillsItselfIsNamed) {
    Json catalogue = Json::parse(std::ifstream(Asset("DefaultGameState.json")));
    for (Json& piece : catalogue["EpisodeList"][0]["LevelList"][0]["GameLayout"]["NonBoosters"]) {
        if (piece["NonBoosterProperties"]["type"] == "0") piece["NonBoosterProperties"]["positonX"] = "-2";
    }
    std::ofstream(Asset("DefaultGameState.json")) << catalogue.dump(2);
    const PuzzleRun run = Check();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("0:0 fails: wins with nothing drawn"), std::string::npos) << run.out;
}

// The solution cut to its taps draws nothing, so it loses on every seed.
TEST_F(SpoiltLevelTest, ASolutionThatLosesIsNamedWithItsSeeds) {
    Json solution = Json::parse(std::ifstream(Asset("solutions/0-0.json")));
    Json taps = Json::array();
    for (const Json& event : solution["events"]) {
        if (event.value("ui", false) || event["frame"].get<int>() < 200) taps.push_back(event);
    }
    solution["events"] = taps;
    std::ofstream(Asset("solutions/0-0.json")) << solution.dump();
    const PuzzleRun run = Check();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("0:0 fails: the solution loses on seed 1, 2, 3, 4, 5, 6"), std::string::npos) << run.out;
}

TEST_F(SpoiltLevelTest, AnUnspoiltLevelHoldsWithItsTimeStarsAndLines) {
    const PuzzleRun run = Check();
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.rfind("0:0 holds: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" s left, 3 stars, 1 line"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace huefall::test
