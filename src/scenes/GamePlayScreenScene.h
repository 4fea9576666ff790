#pragma once
#include "engine/Engine.h"

namespace huefall {

// Builds the level screen ("GamePlayScreen") into the engine: camera, the play area's walls and
// removal zone, the user interface, the theme switcher, and last the screen's root object with
// the line drawing and the level controller, which set the level up as they are switched on.
void BuildGamePlayScreen(engine::Engine& engine);

}  // namespace huefall
