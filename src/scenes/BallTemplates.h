#pragma once
#include <vector>

#include "data/GameEnums.h"
#include "engine/Template.h"

namespace huefall {

// A ball of one colour: named and tagged after it ("Spawnee" for the plain ball), on the ball
// layer, a dynamic body with one circle collider, a sprite of its colour and the Ball behaviour.
engine::Template BallTemplate(GameEnums::SpriteColorType colour);
// In the order of the ball kinds' registration.
std::vector<engine::Template> BallTemplates();

}  // namespace huefall
