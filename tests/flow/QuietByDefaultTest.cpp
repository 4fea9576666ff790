// The game's terminal is quiet unless asked: the running detail (here the advertisement kit's
// adapter line) shows with --verbose or HUEFALL_VERBOSE, never by default.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace huefall::test {
namespace {

// Searched for as part of the error output. It has to match the game's wording exactly, or the
// cases that expect silence would pass whatever the game printed.
const std::string kDetail = "Adapter: AdMob is initialized.";

class QuietByDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-quiet-" + std::to_string(std::random_device{}()));
        // The game run inherits this process's environment, so a value from the caller's shell
        // would upset the cases that expect silence.
        unsetenv("HUEFALL_VERBOSE");
    }
    void TearDown() override {
        unsetenv("HUEFALL_VERBOSE");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameRun Play(const std::string& name, std::vector<std::string> more = {}) {
        // Each case plays in its own folder below dir_, so no run continues from the progress of
        // another.
        std::vector<std::string> args{"--headless", "--accept-terms", "--play-next", "1", "--data-dir", (dir_ / name).string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunGame(args);
    }
    std::filesystem::path dir_;
};

TEST_F(QuietByDefaultTest, TheDetailShowsOnlyWhenAskedFor) {
    // The table fixes what counts as asking: the flag, or a variable such as "1" or "yes". A
    // variable set to "0" or left empty counts as not asking.
    struct Case {
        const char* name;
        const char* variable;  // HUEFALL_VERBOSE, or null for unset
        bool flag;
        bool shown;
    } cases[] = {
        {"plain", nullptr, false, false},     {"flag", nullptr, true, true},
        {"variable", "1", false, true},       {"variableYes", "yes", false, true},
        {"variableZero", "0", false, false},  {"variableEmpty", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.variable) setenv("HUEFALL_VERBOSE", c.variable, 1);
        else unsetenv("HUEFALL_VERBOSE");
        const GameRun run = Play(c.name, c.flag ? std::vector<std::string>{"--verbose"} : std::vector<std::string>{});
        EXPECT_EQ(run.status, 0) << run.err;
        // A won level proves that the run got through, so a missing detail line cannot come from a
        // game that ended early.
        EXPECT_NE(run.out.find("\"outcome\":\"won\""), std::string::npos) << run.out;
        EXPECT_EQ(run.err.find(kDetail) != std::string::npos, c.shown) << run.err;
    }
}

}  // namespace
}  // namespace huefall::test
