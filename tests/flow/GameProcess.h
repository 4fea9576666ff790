#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace huefall::test {

// What a run of the game printed and how it ended.
struct GameRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; -1 when a signal ended it
    int signal = 0;   // the signal that ended it, 0 when it exited
};

// Runs the built game with the arguments. With `stopAfter`, sends `signal` to it once that
// time has passed (SIGKILL: a kill at a random moment; SIGTERM: a polite stop) and waits.
// With `largestFile`, no file the game writes may grow past that many bytes (RLIMIT_FSIZE, the
// write failing as on a full disk).
GameRun RunGame(const std::vector<std::string>& args, std::optional<std::chrono::milliseconds> stopAfter = std::nullopt,
                int signal = 9, std::optional<std::size_t> largestFile = std::nullopt);

// Runs the built game and sends `signal` once it has printed its first line (in an autoplay, the
// first level's result), however long that takes on a busy machine; then waits as above.
GameRun RunGameStoppedAfterALine(const std::vector<std::string>& args, int signal);

}  // namespace huefall::test
