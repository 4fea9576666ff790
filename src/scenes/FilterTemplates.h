#pragma once
#include <vector>

#include "data/GameEnums.h"
#include "engine/Template.h"

namespace huefall {

// A colour filter: a trigger band on the filter layer, tagged with its colour, that balls pass
// through.
engine::Template FilterTemplate(GameEnums::SpriteColorType colour);
// In the order of the filter kinds' registration.
std::vector<engine::Template> FilterTemplates();

}  // namespace huefall
