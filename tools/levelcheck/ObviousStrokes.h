#pragma once
#include <string>
#include <vector>

#include "engine/Vector.h"

namespace huefall {

class Level;

// One stroke a careless player draws before looking at the level, with a name for the report.
struct ObviousStroke {
    std::string name;
    std::vector<engine::Vector2> points;  // world units
};

// The strokes a level must not fall to: straight lines across the play area at several heights
// and slopes, and a V under the points the balls drop from.
std::vector<ObviousStroke> ObviousStrokes(const Level& level);

}  // namespace huefall
