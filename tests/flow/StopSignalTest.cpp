// SIGTERM and SIGINT end a headless run as a quit does: the frame in progress ends, the records
// are saved, the game says so and exits 0. Before, a headless run died at once.
#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace huefall::test {
namespace {

class StopSignalTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-stop-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> Autoplay(int levels) const {
        return {"--headless", "--accept-terms", "--play-next", std::to_string(levels), "--data-dir", dir_.string()};
    }
    static int LastLevel(const std::string& out) {
        std::istringstream lines(out);
        int last = -1;
        for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line)["level"].get<int>();
        return last;
    }
    std::filesystem::path dir_;
};

TEST_P(StopSignalTest, AnAutoplayStoppedMidwaySavesAndTheNextRunGoesOn) {
    const int signal = GetParam();
    const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    const GameRun stopped = RunGameStoppedAfterALine(Autoplay(200), signal);
    EXPECT_EQ(stopped.signal, 0) << "died of the signal";
    EXPECT_EQ(stopped.status, 0) << stopped.err;
    EXPECT_NE(stopped.err.find("Stopped by " + name + "; the progress is saved.\n"), std::string::npos) << stopped.err;
    const int last = LastLevel(stopped.out);
    ASSERT_GE(last, 0) << "the stop must come after a level or more";
    const GameRun next = RunGame(Autoplay(1));
    EXPECT_EQ(next.status, 0) << next.err;
    // A level won in the frame the stop came in is stored by the quit without its line.
    EXPECT_GE(LastLevel(next.out), last + 1) << next.out;
    EXPECT_LE(LastLevel(next.out), last + 2) << next.out;
}

TEST_P(StopSignalTest, AReplayStoppedMidwayEndsWithoutAnOutcomeAndSaves) {
    const std::string solution = std::string(std::getenv("HUEFALL_ASSETS")) + "/solutions/0-3.json";
    const GameRun stopped = RunGame({"--replay", solution, "--headless", "--frames", "100000000", "--data-dir", dir_.string()},
                                    std::chrono::milliseconds(600), GetParam());
    EXPECT_EQ(stopped.signal, 0) << "died of the signal";
    EXPECT_EQ(stopped.status, 0) << stopped.err;
    EXPECT_NE(stopped.err.find("; the progress is saved.\n"), std::string::npos) << stopped.err;
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM"); });

}  // namespace
}  // namespace huefall::test
