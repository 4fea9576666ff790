#pragma once
#include <iosfwd>

#include "launch/CommandLine.h"

namespace huefall {

// The level author's commands of build/huefall: --export-level, --play-code and --edit. They run
// on memory-only preferences, so trying a level never changes the player's progress.
class LevelTools {
public:
    // Returns the exit code: 0 done, 1 failed, 2 options that do not fit together.
    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

private:
    static int Export(const CommandLine& options, std::ostream& out, std::ostream& err);
    static int PlayCode(const CommandLine& options, std::ostream& out, std::ostream& err);
};

}  // namespace huefall
