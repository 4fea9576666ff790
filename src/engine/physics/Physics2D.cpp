/*
 * Forwards static calls to the PhysicsSystem of the current engine. The system is looked up
 * through System on every call and not cached, so a call always reaches the engine that is current
 * at that moment.
 */
#include "engine/physics/Physics2D.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// The reference belongs to the engine, so callers should not keep it beyond that engine's life.
// Throwing here spares the forwarding methods a null check of their own.
PhysicsSystem& Physics2D::System() {
    PhysicsSystem* system = Engine::Current().GetSystem<PhysicsSystem>();
    if (!system) throw std::logic_error("This engine runs no physics: add a PhysicsSystem with AddSystem.");
    return *system;
}

Vector2 Physics2D::gravity() { return System().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { System().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    System().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return System().GetIgnoreLayerCollision(layerA, layerB); }

PhysicsSettings Physics2D::settings() { return System().settings(); }
void Physics2D::SetSettings(const PhysicsSettings& settings) { System().SetSettings(settings); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return System().OverlapPoint(point, layerMask); }

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    return System().OverlapCircle(center, radius, layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return System().Raycast(origin, direction, distance, layerMask);
}

}  // namespace engine
