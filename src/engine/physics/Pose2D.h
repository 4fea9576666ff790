#pragma once
#include "engine/Transform.h"
#include "engine/Vector.h"

namespace engine {

// Where an object stands in the plane: world position and rotation about z in degrees.
struct Pose2D {
    Vector2 position;
    float degrees = 0;
    bool operator==(const Pose2D&) const = default;

    static Pose2D Of(const Transform& t) { return {t.position().xy(), t.eulerAngles().z}; }
};

}  // namespace engine
