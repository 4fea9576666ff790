#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Vector.h"
#include "engine/physics/Box2DMath.h"

namespace engine {

// How a collider's local points map into its body's frame: scaled per axis by the collider
// object's world scale, rotated and shifted by the collider object's pose relative to the body.
struct ShapeFrame {
    Vector2 position;
    float degrees = 0;
    Vector2 scale{1, 1};
    bool operator==(const ShapeFrame&) const = default;

    Vector2 ToBody(Vector2 local) const {
        return position + RotateDegrees({local.x * scale.x, local.y * scale.y}, degrees);
    }
    float radians() const { return degrees * kDegreesToRadians; }
    // Round shapes cannot stretch: they grow with the larger axis.
    float MaxScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
};

}  // namespace engine
