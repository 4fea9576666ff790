#pragma once
#include "engine/Vector.h"

namespace engine {

class Collider2D;

// The nearest collider a ray met, where and how far along; no collider when it met none.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
