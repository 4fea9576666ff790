#pragma once
#include <functional>
#include <string>

#include "replay/LevelId.h"

namespace huefall {

class ScenarioLevel;

// One mechanic shown alone: a small level laid out in code in the place of a level slot, started
// at once. `slot` says which level's rules apply (the fourth episode's balls shrink on gears).
struct Scenario {
    std::string name;
    std::string about;  // one line for --scenario list
    LevelId slot;
    long long frames = 0;  // how long a --screenshot runs before it is taken
    std::function<void(ScenarioLevel&)> layOut;
};

}  // namespace huefall
