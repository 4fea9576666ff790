/*
 * Finds the ball's body at the start and pushes it once, with each axis drawn between -0.25 and
 * 0.25; without a body nothing is pushed.
 */
#include "level/Ball.h"

#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"

namespace huefall {
namespace {
constexpr float kPush = 0.25f;
}  // namespace

void Ball::Start() {
    ballRigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = ballRigidBody.Get()) {
        const float x = engine::Random::Range(-kPush, kPush);
        const float y = engine::Random::Range(-kPush, kPush);
        body->AddForce({x, y}, engine::ForceMode2D::Force);
    }
}

}  // namespace huefall
