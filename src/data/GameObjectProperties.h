#pragma once
#include "data/JsonFwd.h"
#include "data/PropertyBag.h"

namespace huefall {

// The ball presets merged into the ball bags of a freshly loaded packed catalogue, one map
// per ball kind. A map that is absent or null reads as empty.
struct GameObjectProperties {
    PropertyBag BasicBall;
    PropertyBag BouncyBall;
    PropertyBag MassBall;
    PropertyBag FrictionBall;
    PropertyBag GravityBall;
};

void to_json(Json& json, const GameObjectProperties& presets);
void from_json(const Json& json, GameObjectProperties& presets);

}  // namespace huefall
