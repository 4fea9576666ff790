// The start-up to the main screen headless, for a new data dir and a returning one (game time
// runs as fast as the CPU allows), and one autoplay level as a whole process, reported as a
// multiple of real time. Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "data/GameConstants.h"
#include "engine/EngineHarness.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SqlitePrefs.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "scenes/GameStart.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using huefall::GameConstants;
using Clock = std::chrono::steady_clock;

fs::path FreshDir() {
    static std::mt19937_64 random(std::random_device{}());
    fs::path dir = fs::temp_directory_path() / ("huefall-bench-" + std::to_string(random()));
    fs::create_directories(dir);
    return dir;
}

// Runs the start-up until the main screen, agreeing to the terms; returns the game seconds it took.
double StartToMainScreen(const fs::path& dir) {
    auto prefs = std::make_shared<engine::SqlitePrefs>(dir / "prefs.sqlite3");
    double gameSeconds = 0;
    {
        engine::EngineHarness h(1, prefs);
        if (huefall::GameStart::Open(h.engine())) throw std::runtime_error("no start scene");
        const bool reached = h.StepUntil([&] {
            if (auto* agree = h.Find("Canvas/TermsPanel/Agree")) agree->GetComponent<engine::Button>()->onClick.Invoke();
            return h.engine().GetActiveScene().name == GameConstants::MainScreen;
        }, 60);
        if (!reached) throw std::runtime_error("the main screen did not open");
        gameSeconds = h.Time();
        h.engine().SendApplicationQuit();
    }
    huefall::GameManager::DataModelInstance.reset();
    engine::Prefs::UseBackend(nullptr);
    return gameSeconds;
}

void Setup() {
    engine::Settings::Clear();
    engine::Settings::LoadDefaults();
    engine::Settings::Set("network.reachable", false);
}

void BM_StartUpNewDataDir(benchmark::State& state) {
    Setup();
    double game = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshDir();
        state.ResumeTiming();
        game = StartToMainScreen(dir);
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["gameSeconds"] = game;
}
BENCHMARK(BM_StartUpNewDataDir)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUpReturningDataDir(benchmark::State& state) {
    Setup();
    const fs::path prepared = FreshDir();
    StartToMainScreen(prepared);
    double game = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshDir();
        fs::copy(prepared, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        game = StartToMainScreen(dir);
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    fs::remove_all(prepared);
    state.counters["gameSeconds"] = game;
}
BENCHMARK(BM_StartUpReturningDataDir)->Unit(benchmark::kMillisecond)->UseRealTime();

fs::path GameBinary() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "huefall"; }

// The first JSON line the game printed.
std::string RunAutoplay(const fs::path& dir) {
    const fs::path out = dir / "out.txt";
    const std::string command = GameBinary().string();
    std::vector<std::string> args{command, "--headless", "--accept-terms", "--play-next", "1", "--data-dir", dir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, command.c_str(), &actions, nullptr, argv.data(), environ) != 0) throw std::runtime_error("no game");
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    return line;
}

// A whole process on a returning data dir: start-up (4.25 s of game time), then level 0:0 until
// its result, as the countdown counts it (plus the 3.5 s from the win to the result).
void BM_AutoplayLevelProcess(benchmark::State& state) {
    Setup();
    const fs::path prepared = FreshDir();
    StartToMainScreen(prepared);
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshDir();
        fs::copy(prepared, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        const auto began = Clock::now();
        const std::string line = RunAutoplay(dir);
        wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
        state.PauseTiming();
        const auto result = nlohmann::json::parse(line);
        gameSeconds = GameConstants::PlayTime - result["timeLeft"].get<double>() + 3.5 + 4.25;
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    fs::remove_all(prepared);
    state.counters["gameSeconds"] = gameSeconds;
    state.counters["timesRealTime"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_AutoplayLevelProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
