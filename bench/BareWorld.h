// Plain Box2D copies of the engine's world for the benchmarks: the same bodies and fixtures,
// stepped the plain way (once per frame, the engine's iterations), with Box2D's continuous pass
// on or off. Balls the game destroys leave the copy too, so both sides carry the same load.
#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace bench {

class BareWorld {
public:
    // Balls that fall below `bottom` come back at `top` in the same column, as in the engine scene.
    BareWorld(b2World& from, bool continuous, float top, float bottom)
        : world_(from.GetGravity()), top_(top), bottom_(bottom) {
        world_.SetContinuousPhysics(continuous);
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) Adopt(*b);
    }

    // Copies a body of the engine's world that came after the copy was made.
    void Adopt(b2Body& b) {
        b2Body* copy = Copy(b);
        if (b.GetType() != b2_dynamicBody || !b.GetFixtureList()) return;
        balls_.push_back({copy, engine::Collider2D::FromFixture(b.GetFixtureList())});
    }

    void Frame() {
        world_.Step(engine::PhysicsSystem::kStepSeconds, engine::PhysicsSystem::kVelocityIterations,
                    engine::PhysicsSystem::kPositionIterations);
        for (Ball& ball : balls_) {
            b2Body* b = ball.body;
            if (b->GetPosition().y > bottom_) continue;
            b->SetTransform({b->GetPosition().x, top_}, b->GetAngle());
            b->SetLinearVelocity({0, 0});
        }
    }

    // Removes the copies of balls whose engine collider is gone or going; returns how many.
    int DropDestroyed() {
        return static_cast<int>(std::erase_if(balls_, [&](const Ball& ball) {
            const engine::Collider2D* c = ball.original.Get();
            if (c && !c->DestroyRequested() && !c->gameObject().DestroyRequested()) return false;
            world_.DestroyBody(ball.body);
            return true;
        }));
    }

    const b2Profile& profile() const { return world_.GetProfile(); }
    int contacts() const { return world_.GetContactCount(); }
    int balls() const { return static_cast<int>(balls_.size()); }
    int awake() const {
        int n = 0;
        for (const Ball& ball : balls_) n += ball.body->IsAwake() ? 1 : 0;
        return n;
    }

private:
    struct Ball {
        b2Body* body;
        engine::Handle<engine::Collider2D> original;
    };

    b2Body* Copy(b2Body& b) {
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearVelocity = b.GetLinearVelocity();
        def.angularVelocity = b.GetAngularVelocity();
        def.angularDamping = b.GetAngularDamping();
        def.linearDamping = b.GetLinearDamping();
        def.gravityScale = b.GetGravityScale();
        def.bullet = b.IsBullet();
        def.fixedRotation = b.IsFixedRotation();
        def.enabled = b.IsEnabled();
        b2Body* copy = world_.CreateBody(&def);
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            b.GetMassData(&mass);
            copy->SetMassData(&mass);
        }
        return copy;
    }

    b2World world_;
    float top_, bottom_;
    std::vector<Ball> balls_;
};

}  // namespace bench
