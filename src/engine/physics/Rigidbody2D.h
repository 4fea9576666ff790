#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/physics/Pose2D.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Puts its object (and the colliders on it and its children) under the physics simulation.
// Settings made before the physics system has a body for it are kept and applied when it does.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The body's mass, whatever the size of its colliders, unless useAutoMass takes it from their area.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);
    float drag() const { return drag_; }  // linear damping
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated takes no part at all, as if its object were inactive.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);
    // Continuous bodies are swept against still shapes at any speed, not only when fast (under
    // ContinuousCollision::Box2D they are its bullets).
    CollisionDetectionMode2D collisionDetection() const { return collisionDetection_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);

    Vector2 position() const;  // the body's world position as of the last step
    float rotation() const;    // degrees

    // A force acts during the next step only; an impulse changes the velocity at once.
    // Neither has any effect while no physics system runs.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the point during the next step (through it, pushing what is in the way).
    void MovePosition(Vector2 target);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsSystem;

    void ApplyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;

    // Kept by the physics system.
    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
    size_t index_ = 0;
    std::vector<Collider2D*> colliders_;
    Pose2D syncedPose_;     // the transform's pose when body and transform last agreed
    Pose2D bodyPose_;       // the body's pose at that moment
    bool massDirty_ = false;
    std::optional<Vector2> moveTarget_;
    Vector2 velocityBeforeMove_;
};

}  // namespace engine
