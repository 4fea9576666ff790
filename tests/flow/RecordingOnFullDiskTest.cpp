// A recording written where the disk runs out (RLIMIT_FSIZE stands in for a full disk) keeps the
// recording that was there, byte for byte, and says so.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace huefall::test {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RecordingOnFullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-full-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Level 0:3's solution with many pointer moves up front: its recording is megabytes long,
    // far more than the data dir's files grow to.
    std::filesystem::path LongReplay() const {
        std::ifstream in(std::filesystem::path(std::getenv("HUEFALL_ASSETS")) / "solutions" / "0-3.json");
        nlohmann::json replay = nlohmann::json::parse(in);
        nlohmann::json events = nlohmann::json::array();
        for (int i = 0; i < 60000; ++i) events.push_back({{"frame", 1}, {"type", "move"}, {"x", 2.5}, {"y", 4.5}, {"space", "world"}});
        for (auto& e : replay["events"]) events.push_back(e);
        replay["events"] = events;
        std::ofstream(dir_ / "long.json") << replay.dump();
        return dir_ / "long.json";
    }
    std::filesystem::path dir_;
};

TEST_F(RecordingOnFullDiskTest, TheOldRecordingSurvivesAWriteThatRunsOutOfSpace) {
    const auto replay = LongReplay();
    const auto recording = dir_ / "run.json";
    const std::vector<std::string> args{"--replay", replay.string(), "--headless", "--record", recording.string(),
                                        "--data-dir", (dir_ / "data").string()};
    ASSERT_EQ(RunGame(args).status, 0);
    const std::string old = Read(recording);
    ASSERT_GT(old.size(), 3u << 20);

    const GameRun full = RunGame(args, std::nullopt, 0, 2u << 20);
    EXPECT_EQ(full.status, 1) << full.err;
    EXPECT_NE(full.err.find("Cannot write the recording " + recording.string() + ": File too large; any earlier recording there is kept."),
              std::string::npos)
        << full.err;
    EXPECT_TRUE(Read(recording) == old) << "the old recording was cut to " << Read(recording).size() << " bytes";
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path() << " was left behind";
    }
}

}  // namespace
}  // namespace huefall::test
