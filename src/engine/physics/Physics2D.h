#pragma once
#include "engine/Vector.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class PhysicsSystem;

// The physics of the current engine, as game code calls it. Throws std::logic_error when the
// engine runs no PhysicsSystem.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kDefaultRayDistance = 1e5f;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static PhysicsSettings settings();
    static void SetSettings(const PhysicsSettings& settings);

    // The earliest created collider (triggers too) containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kDefaultRayDistance,
                                int layerMask = kAllLayers);

    static PhysicsSystem& System();
};

}  // namespace engine
