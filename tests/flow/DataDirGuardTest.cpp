// One game per data dir: a second one on the same dir says so and writes nothing, whether the
// first is a real game process or a lock taken here; a killed game leaves the dir free.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "engine/DataDirLock.h"

namespace huefall::test {
namespace {

constexpr const char* kRefusal = "The game is already running with the data dir ";

class DataDirGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-guard-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> Autoplay(int levels) const {
        return {"--headless", "--accept-terms", "--play-next", std::to_string(levels), "--data-dir", dir_.string()};
    }
    // True while some process holds the dir's lock.
    bool Locked() const {
        const int fd = open(engine::DataDirLock::File(dir_).c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
        close(fd);
        return held;
    }
    std::filesystem::path dir_;
};

TEST_F(DataDirGuardTest, ASecondGameOnTheDirOfARunningOneRefusesInOneSentence) {
    GameRun first;
    std::thread running([&] { first = RunGame(Autoplay(200), std::chrono::milliseconds(4000), SIGKILL); });
    const auto start = std::chrono::steady_clock::now();
    while (!Locked() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(Locked()) << "the first game never took the dir";
    for (const auto& args : {Autoplay(1), std::vector<std::string>{"--report", "--data-dir", dir_.string()}}) {
        const GameRun second = RunGame(args);
        EXPECT_EQ(second.status, 1);
        EXPECT_EQ(second.err, kRefusal + dir_.string() + "; quit that one first, or start this one with another --data-dir.\n");
        EXPECT_EQ(second.out, "");
    }
    running.join();
    EXPECT_EQ(first.signal, SIGKILL) << "the first game must still have been running";
    EXPECT_FALSE(Locked()) << "a killed game leaves its dir free";
    const GameRun after = RunGame(Autoplay(1));
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_NE(after.out.find("\"outcome\":\"won\""), std::string::npos);
}

TEST_F(DataDirGuardTest, ALockHeldByAnotherProgramKeepsTheGameFromWritingTheDir) {
    const engine::DataDirLock held(dir_);
    ASSERT_EQ(held.state(), engine::DataDirLock::State::Held);
    const GameRun refused = RunGame(Autoplay(1));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(kRefusal), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.sqlite3"));
    // Within one process a second taker is refused as well: flock belongs to the open file.
    EXPECT_EQ(engine::DataDirLock(dir_).state(), engine::DataDirLock::State::HeldElsewhere);
}

}  // namespace
}  // namespace huefall::test
