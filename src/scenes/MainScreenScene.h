#pragma once
#include "engine/Engine.h"

namespace huefall {

// The screen between levels: the episode map and level buttons, the Play button, the shop,
// themes, inventory, settings, profile and the offline reward, with the main-screen controller.
void BuildMainScreen(engine::Engine& engine);

}  // namespace huefall
