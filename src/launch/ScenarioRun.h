#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "launch/CommandLine.h"

namespace engine {
class Engine;
}

namespace huefall {

struct Scenario;

// --scenario NAME: one mechanic alone on the level screen, started at once, in a window or
// headless (with --screenshot, a picture of it after a few seconds). The player's progress is
// never read or written: the run keeps its records in memory.
class ScenarioRun {
public:
    // Returns the exit code, as GameLauncher::Play does.
    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);
    // One line per scenario: its name and what it shows.
    static std::string List();
    // Lays the scenario out in its slot of the catalogue and opens and starts that level screen.
    static std::optional<std::string> Open(engine::Engine& engine, const Scenario& scenario);
};

}  // namespace huefall
