#pragma once

namespace engine {

// Surface of a collider: friction (0 slides freely) and bounciness (0 no bounce, 1 elastic).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
