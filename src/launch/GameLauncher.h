#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "launch/CommandLine.h"
#include "launch/GameSession.h"

namespace huefall {

// Plays the level the command line names: decides between a window and a headless run (a
// screenshot is always drawn offscreen; without a display the game says so and runs
// headless), sets the engine up with the seed, and runs a GameSession on the level screen.
// The preferences must be in use already.
class GameLauncher {
public:
    // Where the preferences in use live, and what start-up had to tell the player about them.
    struct Store {
        std::filesystem::path dataDir;
        std::vector<std::string> notices;
    };

    // Returns the exit code: 0 done, 1 failed (progress that could not be saved included), 2 the
    // options do not fit together.
    static int Play(const CommandLine& options, std::ostream& out, std::ostream& err, const Store& store = {});
    // Starts the game at its start scene: in a window, or headless as the autoplay of
    // --play-next (without a display, or with --headless).
    // Runs one planned session (the window's SDL video, when planned, already open) on a fresh
    // engine with the seed of the plan; returns its exit code.
    static int RunSession(const GameSession::Plan& plan, GameSession::LevelScreen level, std::ostream& out, std::ostream& err);
    static int Start(const CommandLine& options, std::ostream& out, std::ostream& err, const Store& store = {});
    // Headless: walks from the start scene to the --screen and saves its --screenshot.
    static int Tour(const CommandLine& options, std::ostream& out, std::ostream& err, const Store& store = {});
};

}  // namespace huefall
