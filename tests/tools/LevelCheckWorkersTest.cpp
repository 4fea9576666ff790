// huefall-levelcheck's worker processes end with it: a check killed outright (a CI timeout, a
// SIGKILL) must not leave its workers playing levels for nobody.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "support/ToolRunner.h"

namespace huefall::test {
namespace {

using namespace std::chrono_literals;

// Processes whose environment holds `tag` (the workers inherit the check's environment).
std::vector<pid_t> Tagged(const std::string& tag) {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream file(entry.path() / "environ", std::ios::binary);
        const std::string environment((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (environment.find(tag) != std::string::npos) found.push_back(std::stoi(name));
    }
    return found;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

TEST(LevelCheckWorkersTest, KillingTheCheckEndsItsWorkers) {
    const std::string tag = std::to_string(std::random_device{}());
    const pid_t check = StartTool("huefall-levelcheck", {"--puzzle", "--probe", "--jobs", "2"}, {{"HUEFALL_WORKER_TAG", tag}});
    ASSERT_GT(check, 0);
    const std::string marker = "HUEFALL_WORKER_TAG=" + tag;

    const bool started = WaitFor([&] { return Tagged(marker).size() >= 3; }, 20s);  // the check and two workers
    std::this_thread::sleep_for(200ms);  // the workers are inside their first level
    kill(check, SIGKILL);
    waitpid(check, nullptr, 0);
    ASSERT_TRUE(started) << "the check never started its workers";
    EXPECT_TRUE(WaitFor([&] { return Tagged(marker).empty(); }, 2s))
        << Tagged(marker).size() << " workers still running after the check was killed";
    for (pid_t left : Tagged(marker)) kill(left, SIGKILL);
}

}  // namespace
}  // namespace huefall::test
