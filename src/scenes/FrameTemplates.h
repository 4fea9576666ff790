#pragma once
#include <vector>

#include "engine/Template.h"

namespace huefall {

// The sixteen static pieces of a level's frame, solid and on the boundary layer, in the order of
// the level screen's background list: block, middle bar, vertical bar, cross bar, the crosses
// open at the left top, right top, left bottom and right bottom, the middle bars open at the
// left and at the right, the T bars to the left and to the right, the vertical bars open at the
// top and at the bottom, the double-open T to the right and the middle bar open at its centre.
// Each piece's arms are children with a picture and a box; the root's picture is the theme's,
// and the arms show it too.
std::vector<engine::Template> FrameTemplates();

// The moving bar: tagged "MovingRigidBar", solid, a kinematic body so that it pushes balls.
engine::Template MovingBarTemplate();

}  // namespace huefall
