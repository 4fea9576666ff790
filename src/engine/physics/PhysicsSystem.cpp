/*
 * Owns the Box2D world, keeps the lists of rigidbodies and colliders in step with the components
 * that come and go, and turns frame time into fixed steps. A rigidbody gets its body at once,
 * while a collider is only marked, and the next Sync builds its fixtures. Each step brings the
 * scene into the world, simulates, writes poses back and tells contacts last.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/BodyTypes.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

template <class T>
void PhysicsSystem::SwapRemove(std::vector<T*>& list, T& item) {
    // index_ is the item's slot, so removal needs no search: the last entry fills the gap and
    // takes over its index. List order is not kept.
    size_t i = item.index_;
    if (i >= list.size() || list[i] != &item) return;
    list[i] = list.back();
    list[i]->index_ = i;
    list.pop_back();
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    world_->SetContactListener(&recorder_);
    world_->SetContactFilter(&filter_);
    // A new b2World has its continuous pass on; this brings it in line with the default
    // FastBodies.
    SetSettings(settings_);
}

PhysicsSystem::~PhysicsSystem() {
    world_->SetContactListener(nullptr);
    // Components can outlive the system, and their bodies and fixtures are freed with world_, so
    // the pointers are cleared here.
    for (Rigidbody2D* rb : rigidbodies_) {
        rb->system_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
    for (Collider2D* c : colliders_) {
        c->system_ = nullptr;
        c->rigidbody_ = nullptr;
        c->ownBodies_.clear();
        c->body_ = nullptr;
        c->fixtures_.clear();
    }
}

void PhysicsSystem::OnComponentAdded(Component& component) {
    if (auto* rb = dynamic_cast<Rigidbody2D*>(&component)) {
        Register(*rb);
    } else if (auto* c = dynamic_cast<Collider2D*>(&component)) {
        Register(*c);
    }
}

void PhysicsSystem::OnComponentRemoved(Component& component) {
    if (auto* rb = dynamic_cast<Rigidbody2D*>(&component)) {
        Forget(*rb);
    } else if (auto* c = dynamic_cast<Collider2D*>(&component)) {
        Forget(*c);
    }
}

void PhysicsSystem::Register(Rigidbody2D& rb) {
    if (rb.system_) return;
    Pose2D pose = Pose2D::Of(rb.transform());
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = ToB2(pose.position);
    def.angle = pose.degrees * kDegreesToRadians;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDegreesToRadians;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.freezeRotation_;
    def.bullet = rb.collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.gravityScale = rb.gravityScale_;
    def.enabled = rb.simulated_ && rb.gameObject().activeInHierarchy();
    rb.body_ = world_->CreateBody(&def);
    rb.system_ = this;
    rb.index_ = rigidbodies_.size();
    rigidbodies_.push_back(&rb);
    rb.syncedPose_ = pose;
    // Read back from the body, since the trip through radians can round: WriteBack compares
    // exactly and would take the difference for movement.
    rb.bodyPose_ = {FromB2(rb.body_->GetPosition()), rb.body_->GetAngle() * kRadiansToDegrees};
    rb.massDirty_ = true;
    ++attachEpoch_;  // colliders below it now ride on it
}

void PhysicsSystem::Register(Collider2D& c) {
    if (c.system_) return;
    c.system_ = this;
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    // The system's epoch starts at 1 and rises, so 0 makes the next Sync look for a rigidbody.
    c.attachEpoch_ = 0;
    c.shapeDirty_ = true;
}

void PhysicsSystem::Forget(Rigidbody2D& rb) {
    if (rb.system_ != this) return;
    // Fixtures go before the body, which would free them and leave fixtures_ dangling. Detach is
    // not used because it erases from the list being walked.
    for (Collider2D* c : rb.colliders_) {
        DestroyFixtures(*c);
        c->rigidbody_ = nullptr;
    }
    rb.colliders_.clear();
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    SwapRemove(rigidbodies_, rb);
    rb.system_ = nullptr;
    ++attachEpoch_;  // its colliders fall back to a parent's body or their own
}

void PhysicsSystem::Forget(Collider2D& c) {
    if (c.system_ != this) return;
    DestroyFixtures(c);
    Detach(c);
    DestroyOwnBodies(c);
    SwapRemove(colliders_, c);
    c.system_ = nullptr;
}

void PhysicsSystem::BeforeUpdate(Engine& engine) {
    accumulatorTicks_ += engine.clock().deltaTicks;
    // With 2.5 steps of time gathered, 2 run and 0.5 waits for the next frame; with 10.3, 8 run,
    // 0.3 waits and 2 are dropped.
    std::int64_t steps = accumulatorTicks_ / kStepTicks;
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        accumulatorTicks_ %= kStepTicks;
    } else {
        accumulatorTicks_ -= steps * kStepTicks;
    }
    for (std::int64_t i = 0; i < steps; ++i) Step();
}

void PhysicsSystem::Step() {
    Sync();
    BeginMoves();
    const bool sweepFast = settings_.continuous == ContinuousCollision::FastBodies;
    if (sweepFast) sweep_.Begin(*world_);
    world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    if (sweepFast) sweptStops_ += sweep_.Finish(filter_, settings_.sweepTravel);
    ++steps_;
    // Follows the sweep and precedes WriteBack, so transforms receive the final poses and move
    // targets are cleared.
    EndMoves();
    WriteBack();
    std::vector<ContactEvent> events;
    recorder_.Flush(events);
    overlaps_.Update(colliders_, *world_, layers_, events);
    Dispatch(events);
}

Vector2 PhysicsSystem::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsSystem::SetGravity(Vector2 gravity) { world_->SetGravity(ToB2(gravity)); }

void PhysicsSystem::SetSettings(const PhysicsSettings& settings) {
    settings_ = settings;
    world_->SetContinuousPhysics(settings.continuous == ContinuousCollision::Box2D);
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) { layers_.Ignore(a, b, ignore); }

int PhysicsSystem::bodyCount() const { return world_->GetBodyCount(); }

}  // namespace engine
