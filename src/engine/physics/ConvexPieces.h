#pragma once
#include <vector>

#include "engine/Vector.h"

namespace engine {

// Splits a simple polygon outline (either winding) into convex pieces Box2D accepts: at most
// eight vertices, counter-clockwise, no two vertices within Box2D's tolerance, a real area.
// A convex outline stays one piece; others are cut into triangles. Degenerate parts are dropped,
// because Box2D aborts the process on them.
std::vector<std::vector<Vector2>> SplitIntoConvexPieces(std::vector<Vector2> outline);

}  // namespace engine
