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

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

extern char** environ;

namespace huefall {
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
    const std::string tag = "HUEFALL_WORKER_TAG=" + std::to_string(std::random_device{}());
    const std::string binary = std::string(HUEFALL_TOOLS_DIR) + "/huefall-levelcheck";
    std::vector<std::string> args = {binary, "--puzzle", "--probe", "--jobs", "2"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(tag);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t check = -1;
    ASSERT_EQ(posix_spawn(&check, binary.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    const bool started = WaitFor([&] { return Tagged(tag).size() >= 3; }, 20s);  // the check and two workers
    std::this_thread::sleep_for(200ms);  // the workers are inside their first level
    kill(check, SIGKILL);
    waitpid(check, nullptr, 0);
    ASSERT_TRUE(started) << "the check never started its workers";
    EXPECT_TRUE(WaitFor([&] { return Tagged(tag).empty(); }, 2s))
        << Tagged(tag).size() << " workers still running after the check was killed";
    for (pid_t left : Tagged(tag)) kill(left, SIGKILL);
}

}  // namespace
}  // namespace huefall
