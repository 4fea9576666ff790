#pragma once
#include <chrono>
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
GameRun RunGame(const std::vector<std::string>& args, std::optional<std::chrono::milliseconds> stopAfter = std::nullopt,
                int signal = 9);

}  // namespace huefall::test
