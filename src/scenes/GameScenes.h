#pragma once
#include "engine/Engine.h"

namespace huefall {

// Registers the game's scenes by name: "LoginScreen" (the start scene), "MainScreen" and
// "GamePlayScreen".
void RegisterGameScenes(engine::Engine& engine);

// Creates the objects that live across scenes (game manager, both analytics fronts, the
// advertisement front) unless they exist already. The sound player comes with the main screen.
void CreateLongLivedObjects();

}  // namespace huefall
