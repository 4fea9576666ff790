/*
 * Holds a rigidbody's settings and passes them on to its Box2D body once there is one. Setters
 * store the value first, so it survives while no body exists; getters for moving state read the
 * body when they can. Changes that disturb the mass end in ApplyMass, which the physics system
 * also calls during its sync when colliders have come or gone.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "engine/physics/BodyTypes.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
// Box2D divides by the mass: a body keeps a small positive one.
constexpr float kMinimumMass = 0.0001f;
}  // namespace

// The system holds plain pointers to its rigidbodies, so it has to drop this one before the memory
// goes.
Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->Forget(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    // SetType makes Box2D recompute the mass from the fixtures, which loses a set mass; ApplyMass
    // puts it back.
    body_->SetType(ToB2(type));
    ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // Passing false gives a dynamic body even when the type was Static.
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

// The simulation changes the body's velocity but not velocity_, which holds only the last value
// set.
Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadiansToDegrees : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

float Rigidbody2D::mass() const {
    // Box2D reports zero mass for static and kinematic bodies, so those answer with the stored
    // setting.
    if (body_ && bodyType_ == RigidbodyType2D::Dynamic) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    // This also resets the body's mass data, hence ApplyMass afterwards.
    body_->SetFixedRotation(freeze);
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) { simulated_ = value; }  // the next sync switches the body

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position().xy(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadiansToDegrees : transform().eulerAngles().z; }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) {
        // The last argument wakes the body; Box2D ignores forces and impulses on a sleeping one.
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

// The target waits until BeginMoves turns it into a velocity for one step; a second call before
// then replaces the first.
void Rigidbody2D::MovePosition(Vector2 target) { moveTarget_ = target; }

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

// Box2D derives mass from collider area; a set mass keeps the shape's distribution and scales it.
void Rigidbody2D::ApplyMass() {
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the mass the fixtures give, so repeated calls do not scale an already
    // scaled result.
    body_->ResetMassData();
    if (useAutoMass_) return;
    b2MassData data;
    body_->GetMassData(&data);
    float k = mass_ / data.mass;  // Box2D never leaves a dynamic body without mass
    // Box2D gives inertia about the body's origin. Taking off mass times squared centre distance
    // leaves the part about the centre of mass, and only that part scales by k. With mass 2,
    // centre (3, 0) and inertia 20, arm is 18 and centroidal 2; a set mass of 4 gives 2 * 2 + 4 *
    // 9 = 40.
    double arm = double(data.mass) * b2Dot(data.center, data.center);
    double centroidal = double(data.I) - arm;
    data.mass = mass_;
    // A shape far from the body's origin leaves too little inertia for float arithmetic: don't spin.
    data.I = centroidal > 1e-4 * arm ? static_cast<float>(k * centroidal + double(mass_) * b2Dot(data.center, data.center)) : 0;
    body_->SetMassData(&data);
}

}  // namespace engine
