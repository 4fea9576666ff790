#pragma once
#include "engine/Engine.h"

namespace huefall {

// The screen between levels, for now a camera and a titled canvas that the level screen can
// return to.
void BuildMainScreen(engine::Engine& engine);

}  // namespace huefall
