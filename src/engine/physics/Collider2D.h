#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/ShapeFrame.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

// The shape of an object for the physics. It rides on the Rigidbody2D of its object or of the
// nearest parent that has one; without one it stands still (a static body at its transform).
// It follows its object's world scale and rotation about z. Changes take effect at the next step.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);
    PhysicsMaterial2D sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);

    // Box2D makes no contacts between two bodies that are not dynamic. With this set, the physics
    // system tests this collider against every other collider on a non-dynamic body after each step
    // and reports beginnings and ends of overlap as trigger enter and exit, to both sides.
    bool reportNonDynamicOverlaps() const { return reportNonDynamicOverlaps_; }
    void SetReportNonDynamicOverlaps(bool value) { reportNonDynamicOverlaps_ = value; }

    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside this collider (edges have no inside).
    bool OverlapPoint(Vector2 world) const;

    // Unique for the run; never reused.
    std::uint64_t id() const { return id_; }
    // The Box2D fixtures as last built; empty while the collider takes no part.
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    // The layer the fixtures were filtered with.
    int filterLayer() const { return filterLayer_; }
    static Collider2D* FromFixture(const b2Fixture* fixture);

protected:
    Collider2D();
    // Call when the geometry changes, so the fixtures are built again before the next step.
    void ShapeChanged() { shapeDirty_ = true; }
    // Call when shapes were only added, so the built ones stay and AppendNewShapes gives the rest.
    void ShapeGrown() { shapeGrown_ = true; }
    // The Box2D shapes of this collider, its local points mapped through the frame.
    virtual void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
    // The shapes added since the last build in the same frame; only called after ShapeGrown.
    virtual void AppendNewShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const;

private:
    friend class PhysicsSystem;

    std::uint64_t id_;
    bool enabled_ = true;
    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;
    bool reportNonDynamicOverlaps_ = false;

    // Kept by the physics system.
    PhysicsSystem* system_ = nullptr;
    size_t index_ = 0;
    Rigidbody2D* rigidbody_ = nullptr;  // the body it rides on, when it has one
    // Its static bodies, when it has no rigidbody, all at one pose: a long line's segments are
    // spread over several, kShapesPerOwnBody each, as Box2D walks a body's whole contact list
    // for every new pair it finds.
    std::vector<b2Body*> ownBodies_;
    Pose2D ownBodyPose_;
    b2Body* body_ = nullptr;  // the (first) body the fixtures are on
    std::vector<b2Fixture*> fixtures_;
    bool built_ = false;
    bool shapeDirty_ = true;
    bool shapeGrown_ = false;
    ShapeFrame builtFrame_;
    int filterLayer_ = 0;
    std::uint64_t layerEpoch_ = 0;
    std::uint64_t attachEpoch_ = 0;
    const void* attachParent_ = nullptr;
};

}  // namespace engine
