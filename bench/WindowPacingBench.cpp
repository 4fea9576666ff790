// Level 0:0 replayed from its recorded solution in the game's own window, as a player would see
// it: start, play, the win and its result panel. The game writes every frame's interval
// (HUEFALL_FRAME_TIMES) and the percentiles are reported. Needs a display; on a machine without
// one run it under xvfb-run, where nobody sees the window. Run with --benchmark_repetitions=N for
// medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Resources.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// 20 s at 60 a second: the start, about 10 s of play, the 3 s to the result and its panel.
constexpr std::size_t kFrames = 1200;
constexpr auto kGiveUp = std::chrono::seconds(60);

fs::path FreshDir() {
    static std::mt19937_64 random(std::random_device{}());
    fs::path dir = fs::temp_directory_path() / ("huefall-pacing-" + std::to_string(random()));
    fs::create_directories(dir);
    return dir;
}

fs::path GameBinary() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "huefall"; }

std::size_t LinesIn(const fs::path& file) {
    std::ifstream in(file);
    return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

pid_t StartGame(const fs::path& dir, const fs::path& frames) {
    const std::string game = GameBinary().string();
    const std::string solution = (engine::Resources::AssetsDir() / "solutions" / "0-0.json").string();
    std::vector<std::string> args{game, "--replay", solution, "--data-dir", dir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"HUEFALL_FRAME_TIMES=" + frames.string()};
    for (char** e = environ; *e; ++e) {
        if (std::string_view(*e).rfind("HUEFALL_FRAME_TIMES=", 0) != 0) env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("the game cannot be started: " + game);
    return pid;
}

// Plays until the record holds kFrames frames, then asks the game to quit as a signal does.
std::vector<double> PlayAndRecord(const fs::path& dir) {
    const fs::path frames = dir / "frames.csv";
    const pid_t pid = StartGame(dir, frames);
    const auto began = std::chrono::steady_clock::now();
    int status = 0;
    bool exited = false;
    while (LinesIn(frames) <= kFrames && std::chrono::steady_clock::now() - began < kGiveUp) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!exited) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    std::ifstream in(frames);
    std::string line;
    std::getline(in, line);  // the header
    std::getline(in, line);  // the first frame's interval counts the start-up, not the pacing
    std::vector<double> intervals;
    while (std::getline(in, line) && intervals.size() < kFrames) {
        std::istringstream fields(line);
        double interval = 0;
        if (fields >> interval) intervals.push_back(interval);
    }
    if (intervals.size() < kFrames / 2) throw std::runtime_error("the game drew too few frames; is there a display?");
    return intervals;
}

double Percentile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

void BM_WindowFrameIntervals(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("No display: run this under xvfb-run.");
        return;
    }
    std::vector<double> intervals;
    for (auto _ : state) {
        const fs::path dir = FreshDir();
        try {
            intervals = PlayAndRecord(dir);
        } catch (const std::exception& e) {
            fs::remove_all(dir);
            state.SkipWithError(e.what());
            return;
        }
        fs::remove_all(dir);
    }
    state.counters["frames"] = static_cast<double>(intervals.size());
    state.counters["p50_ms"] = Percentile(intervals, 0.50);
    state.counters["p99_ms"] = Percentile(intervals, 0.99);
    state.counters["max_ms"] = *std::max_element(intervals.begin(), intervals.end());
    state.counters["over_20ms"] = static_cast<double>(std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > 20; }));
}
BENCHMARK(BM_WindowFrameIntervals)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
