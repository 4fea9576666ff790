/*
 * Holds a collider's settings and marks its shape dirty when one that needs new fixtures changes.
 * The fixtures themselves belong to the Box2D side and are reached through the list the physics
 * system keeps here.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include <atomic>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> nextColliderId{1};
}  // namespace

Collider2D::Collider2D() : id_(nextColliderId++) {}

Collider2D::~Collider2D() {
    // Lets the physics system drop its references while this object's base part still exists.
    if (system_) system_->Forget(*this);
}

// Only the flag changes; unlike the trigger and offset setters, this does not mark the shape
// dirty.
void Collider2D::SetEnabled(bool value) { enabled_ = value; }

void Collider2D::SetIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    if (value == offset_) return;
    offset_ = value;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    if (material == material_) return;
    material_ = material;
    // Friction and restitution can be set on live fixtures, so no rebuild is needed.
    for (b2Fixture* f : fixtures_) {  // contacts pick these up when they next mix materials
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
}

// Adds nothing by default; a subclass that calls ShapeGrown has to override this for its new
// shapes to appear.
void Collider2D::AppendNewShapes(const ShapeFrame&, std::vector<std::unique_ptr<b2Shape>>&) const {}

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(Vector2 world) const {
    // Syncs first because it may replace the fixtures that the loop then reads.
    if (system_) system_->Sync();
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint({world.x, world.y})) return true;
    }
    return false;
}

Collider2D* Collider2D::FromFixture(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);  // Box2D 2.4 has no const accessor
}

}  // namespace engine
