#pragma once
#include <iosfwd>

#include "app/CommandLine.h"

namespace huefall {

// Plays the level the command line names: decides between a window and a headless run (a
// screenshot is always drawn offscreen; without a display the game says so and runs
// headless), sets the engine up with the seed, and runs a GameSession on the level screen.
// The preferences must be in use already.
class GameLauncher {
public:
    // Returns the exit code: 0 done, 1 failed, 2 the options do not fit together.
    static int Play(const CommandLine& options, std::ostream& out, std::ostream& err);
    // Starts the game at its start scene: in a window, or headless as the autoplay of
    // --play-next (without a display, or with --headless).
    static int Start(const CommandLine& options, std::ostream& out, std::ostream& err);
};

}  // namespace huefall
