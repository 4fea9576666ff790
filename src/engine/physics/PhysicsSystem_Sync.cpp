// Bringing the scene into the world before a step, and the world back into the scene after it.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Box2DQueries.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
bool TakesPart(const GameObject& o) { return !o.DestroyRequested() && o.activeInHierarchy(); }

Pose2D PoseOf(const b2Body& body) { return {FromB2(body.GetPosition()), body.GetAngle() * kRadiansToDegrees}; }
}  // namespace

void PhysicsSystem::Sync() {
    for (Rigidbody2D* rb : rigidbodies_) SyncBody(*rb);
    for (Collider2D* c : colliders_) SyncCollider(*c);
    for (Rigidbody2D* rb : rigidbodies_) {
        if (rb->massDirty_) rb->ApplyMass();
    }
}

// A transform that no longer stands where body and transform last agreed was moved by code.
void PhysicsSystem::SyncBody(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    bool active = rb.simulated_ && TakesPart(rb.gameObject());
    if (active) {
        Pose2D pose = Pose2D::Of(rb.transform());
        if (pose != rb.syncedPose_) {
            body.SetTransform(ToB2(pose.position), pose.degrees * kDegreesToRadians);
            body.SetAwake(true);  // else a sleeping body would not notice where it now stands
            if (body.GetType() == b2_staticBody) {
                for (const Collider2D* c : rb.colliders_) WakeAround(c->fixtures_);
            }
            rb.syncedPose_ = pose;
            rb.bodyPose_ = PoseOf(body);
        }
    }
    if (body.IsEnabled() != active) body.SetEnabled(active);
}

void PhysicsSystem::SyncCollider(Collider2D& c) {
    const GameObject& o = c.gameObject();
    if (c.attachEpoch_ != attachEpoch_ || c.attachParent_ != o.parent()) Reattach(c);
    if (!c.enabled_ || c.DestroyRequested() || !TakesPart(o)) {
        if (c.built_) DestroyFixtures(c);
        return;
    }
    b2Body& body = c.rigidbody_ ? *c.rigidbody_->body_ : OwnBody(c);
    int layer = LayerCollisionMatrix::Clamp(o.layer);
    bool refilter = layer != c.filterLayer_ || c.layerEpoch_ != layers_.epoch();
    c.filterLayer_ = layer;
    c.layerEpoch_ = layers_.epoch();
    ShapeFrame frame = FrameOf(c);
    if (!c.built_ || c.shapeDirty_ || c.body_ != &body || !(frame == c.builtFrame_)) {
        Rebuild(c, body, frame);
        return;
    }
    if (refilter) {
        for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
    if (c.shapeGrown_) Grow(c, body, frame);
}

void PhysicsSystem::Reattach(Collider2D& c) {
    Rigidbody2D* rb = c.gameObject().GetComponentInParent<Rigidbody2D>();
    if (rb && rb->system_ != this) rb = nullptr;
    if (rb != c.rigidbody_) {
        DestroyFixtures(c);
        Detach(c);
        c.rigidbody_ = rb;
        if (rb) rb->colliders_.push_back(&c);
        if (rb) DestroyOwnBodies(c);
    }
    c.attachEpoch_ = attachEpoch_;
    c.attachParent_ = c.gameObject().parent();
}

void PhysicsSystem::Detach(Collider2D& c) {
    if (!c.rigidbody_) return;
    std::erase(c.rigidbody_->colliders_, &c);
    c.rigidbody_->massDirty_ = true;
    c.rigidbody_ = nullptr;
}

// A collider without a rigidbody stands on a static body of its own at its transform (on
// several when it has many shapes, all moved together).
b2Body& PhysicsSystem::OwnBody(Collider2D& c) {
    Pose2D pose = Pose2D::Of(c.transform());
    if (c.ownBodies_.empty()) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.degrees * kDegreesToRadians;
        c.ownBodies_.push_back(world_->CreateBody(&def));
        c.ownBodyPose_ = pose;
    } else if (pose != c.ownBodyPose_) {
        for (b2Body* body : c.ownBodies_) body->SetTransform(ToB2(pose.position), pose.degrees * kDegreesToRadians);
        c.ownBodyPose_ = pose;
        WakeAround(c.fixtures_);
    }
    return *c.ownBodies_.front();
}

// The body the collider's next shape goes on: its rigidbody's, or the own body that has room.
b2Body& PhysicsSystem::BodyForNextShape(Collider2D& c, b2Body& body) {
    if (c.rigidbody_ || c.ownBodies_.empty()) return body;
    const size_t index = c.fixtures_.size() / kShapesPerOwnBody;
    if (index < c.ownBodies_.size()) return *c.ownBodies_[index];
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = c.ownBodies_.front()->GetPosition();
    def.angle = c.ownBodies_.front()->GetAngle();
    c.ownBodies_.push_back(world_->CreateBody(&def));
    return *c.ownBodies_.back();
}

void PhysicsSystem::DestroyOwnBodies(Collider2D& c) {
    for (b2Body* body : c.ownBodies_) world_->DestroyBody(body);
    c.ownBodies_.clear();
}

// The collider object's pose relative to its body, composed from local transforms (never from
// world poses, which drift by rounding as the body moves and would rebuild the shape every step).
ShapeFrame PhysicsSystem::FrameOf(const Collider2D& c) const {
    ShapeFrame frame;
    Vector3 scale = c.transform().lossyScale();
    frame.scale = {scale.x, scale.y};
    if (!c.rigidbody_ || &c.rigidbody_->gameObject() == &c.gameObject()) return frame;
    const Transform* bodyTransform = &c.rigidbody_->transform();
    std::vector<const Transform*> chain;
    for (const Transform* t = &c.transform(); t && t != bodyTransform; t = t->parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = **it;
        Vector3 ps = t.parent() ? t.parent()->lossyScale() : Vector3::one();
        frame.position = frame.position + RotateDegrees({t.localPosition.x * ps.x, t.localPosition.y * ps.y}, frame.degrees);
        frame.degrees += t.localEulerAngles.z;
    }
    return frame;
}

void PhysicsSystem::Rebuild(Collider2D& c, b2Body& body, const ShapeFrame& frame) {
    DestroyFixtures(c);
    std::vector<std::unique_ptr<b2Shape>> shapes;
    c.AppendShapes(frame, shapes);
    c.body_ = &body;
    c.builtFrame_ = frame;
    c.built_ = true;
    c.shapeDirty_ = false;
    AddFixtures(c, body, shapes);
}

// A line being drawn gains a segment at a time: only the new ones go into the world, so a long
// stroke costs nothing more per point than a short one.
void PhysicsSystem::Grow(Collider2D& c, b2Body& body, const ShapeFrame& frame) {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    c.AppendNewShapes(frame, shapes);
    AddFixtures(c, body, shapes);
}

void PhysicsSystem::AddFixtures(Collider2D& c, b2Body& body, const std::vector<std::unique_ptr<b2Shape>>& shapes) {
    c.shapeGrown_ = false;
    if (shapes.empty()) return;
    b2FixtureDef def;
    def.density = 1;
    def.friction = c.material_.friction;
    def.restitution = c.material_.bounciness;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    const size_t first = c.fixtures_.size();
    c.fixtures_.reserve(first + shapes.size());
    for (const auto& shape : shapes) {
        def.shape = shape.get();
        c.fixtures_.push_back(BodyForNextShape(c, body).CreateFixture(&def));
    }
    if (c.rigidbody_) c.rigidbody_->massDirty_ = true;
    if (body.GetType() != b2_dynamicBody) WakeAround(std::span(c.fixtures_).subspan(first));
}

// Box2D only updates contacts where a body is awake: a line drawn or moved onto sleeping balls
// (two bodies at rest) would pass them by.
void PhysicsSystem::WakeAround(std::span<b2Fixture* const> fixtures) {
    QueryCallback wake([](b2Fixture* f) {
        if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
        return true;
    });
    for (b2Fixture* f : fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        world_->QueryAABB(&wake, box);
    }
}

void PhysicsSystem::DestroyFixtures(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    if (!c.fixtures_.empty() && c.rigidbody_) c.rigidbody_->massDirty_ = true;
    c.fixtures_.clear();
    // The first own body stays for the next build; the others are made again as it needs them.
    while (c.ownBodies_.size() > 1) {
        world_->DestroyBody(c.ownBodies_.back());
        c.ownBodies_.pop_back();
    }
    c.body_ = nullptr;
    c.built_ = false;
}

void PhysicsSystem::BeginMoves() {
    for (Rigidbody2D* rb : rigidbodies_) {
        if (!rb->moveTarget_) continue;
        b2Body& body = *rb->body_;
        if (!body.IsEnabled() || body.GetType() == b2_staticBody) {
            rb->moveTarget_.reset();  // nothing carries a static body: it would only jump
            continue;
        }
        rb->velocityBeforeMove_ = FromB2(body.GetLinearVelocity());
        b2Vec2 travel = ToB2(*rb->moveTarget_) - body.GetPosition();
        body.SetLinearVelocity((1.0f / kStepSeconds) * travel);
        body.SetAwake(true);
    }
}

void PhysicsSystem::EndMoves() {
    for (Rigidbody2D* rb : rigidbodies_) {
        if (!rb->moveTarget_) continue;
        b2Body& body = *rb->body_;
        if (body.GetType() == b2_kinematicBody) body.SetTransform(ToB2(*rb->moveTarget_), body.GetAngle());
        body.SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
        rb->moveTarget_.reset();
    }
}

void PhysicsSystem::WriteBack() {
    for (Rigidbody2D* rb : rigidbodies_) {
        b2Body& body = *rb->body_;
        if (!body.IsEnabled() || body.GetType() == b2_staticBody) continue;
        Pose2D now = PoseOf(body);
        if (now == rb->bodyPose_) continue;
        Transform& t = rb->transform();
        t.SetPosition({now.position.x, now.position.y, t.position().z});
        Vector3 euler = t.eulerAngles();
        t.SetEulerAngles({euler.x, euler.y, now.degrees});
        rb->bodyPose_ = now;
        rb->syncedPose_ = Pose2D::Of(t);
    }
}

}  // namespace engine
