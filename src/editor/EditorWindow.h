#pragma once
#include <iosfwd>

#include "launch/CommandLine.h"

namespace huefall {

// `huefall --edit E:L|new`: the editor in a window on one level of a catalogue file. Trying
// the level closes the editor's window for the level screen's and comes back after it; a
// solution recorded there is written beside the catalogue with the next save.
class EditorWindow {
public:
    // Returns the exit code: 0 done, 1 failed, 2 a wrong --edit value.
    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);
};

}  // namespace huefall
