#pragma once
#include <vector>

#include "engine/Template.h"

namespace huefall {

// Gears on the gear layer: a solid disc balls bounce off and a slightly larger trigger around it
// that colours the balls touching it. In the order of the gear kinds' registration; the coloured
// ones carry their colour's tag.
std::vector<engine::Template> GearTemplates();

}  // namespace huefall
