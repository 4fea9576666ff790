#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Clock.h"
#include "engine/EngineSystem.h"
#include "engine/Vector.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/FastBodySweep.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/NonDynamicOverlaps.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeFrame.h"

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;

namespace engine {

class Behaviour;
class Collider2D;
class Rigidbody2D;
class Transform;

// The engine's physics: one Box2D world for every object of every loaded scene, stepped at a
// fixed 1/60 s over the frame's scaled time (nothing while the time scale is 0, several steps
// when a frame is long, at most kMaxStepsPerFrame). Before each step, transforms moved by code
// and changed colliders go into the world; after it, moving bodies' poses go back to their
// transforms, then contacts are told to behaviours, who may create and destroy freely.
// Box2D steps discretely; bodies that moved far in a step are then swept against the still shapes
// (PhysicsSettings), which costs a few bodies where Box2D's own pass costs every resting pile.
class PhysicsSystem : public EngineSystem {
public:
    static constexpr std::int64_t kStepTicks = Clock::kTicksPerSecond / 60;
    static constexpr float kStepSeconds = 1.0f / 60.0f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr int kMaxStepsPerFrame = 8;  // a longer frame loses time rather than spiral
    // Shapes on one static body of a collider without a rigidbody: Box2D walks the whole contact
    // list of a body for each pair its broad phase finds, which made a long line under a pile
    // cost more with every segment.
    static constexpr size_t kShapesPerOwnBody = 16;

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void OnComponentAdded(Component& component) override;
    void OnComponentRemoved(Component& component) override;
    void BeforeUpdate(Engine& engine) override;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignored(a, b); }
    const PhysicsSettings& settings() const { return settings_; }
    void SetSettings(const PhysicsSettings& settings);

    // Queries see the world as the transforms are now; triggers count. A layer mask has bit L set
    // for layer L. Among several hits the earliest created collider wins.
    Collider2D* OverlapPoint(Vector2 point, int layerMask = -1);
    Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = -1);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask = -1);

    // Brings pending changes (new or changed colliders, moved transforms, activation) into the world.
    void Sync();

    b2World& world() { return *world_; }
    int bodyCount() const;
    int rigidbodyCount() const { return static_cast<int>(rigidbodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    long long stepCount() const { return steps_; }
    // Bodies the fast-body sweep has stopped where they met a shape, since the start.
    long long sweptStops() const { return sweptStops_; }

    // Called by the components when they are destroyed without the engine telling the system.
    void Forget(Rigidbody2D& rigidbody);
    void Forget(Collider2D& collider);

private:
    void Step();
    void Register(Rigidbody2D& rigidbody);
    void Register(Collider2D& collider);
    void SyncBody(Rigidbody2D& rigidbody);
    void SyncCollider(Collider2D& collider);
    void Reattach(Collider2D& collider);
    b2Body& OwnBody(Collider2D& collider);
    b2Body& BodyForNextShape(Collider2D& collider, b2Body& body);
    void DestroyOwnBodies(Collider2D& collider);
    ShapeFrame FrameOf(const Collider2D& collider) const;
    void Rebuild(Collider2D& collider, b2Body& body, const ShapeFrame& frame);
    void Grow(Collider2D& collider, b2Body& body, const ShapeFrame& frame);
    void AddFixtures(Collider2D& collider, b2Body& body, const std::vector<std::unique_ptr<b2Shape>>& shapes);
    void DestroyFixtures(Collider2D& collider);
    void WakeAround(std::span<b2Fixture* const> fixtures);
    void Detach(Collider2D& collider);
    void BeginMoves();
    void EndMoves();
    void WriteBack();
    void Dispatch(const std::vector<ContactEvent>& events);
    void Notify(Collider2D& self, const Handle<Collider2D>& other, ContactKind kind, bool begins);
    bool InMask(const Collider2D& collider, int layerMask) const;
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);

    LayerCollisionMatrix layers_;
    LayerContactFilter filter_{layers_};
    ContactRecorder recorder_;
    NonDynamicOverlaps overlaps_;
    PhysicsSettings settings_;
    FastBodySweep sweep_;
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> rigidbodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Handle<Behaviour>> receivers_;  // scratch list of Notify
    std::int64_t accumulatorTicks_ = 0;
    long long steps_ = 0;
    long long sweptStops_ = 0;
    std::uint64_t attachEpoch_ = 1;  // rises when a rigidbody comes or goes
};

}  // namespace engine
