/*
 * Tags its object as a removal zone and destroys dynamic bodies that enter it without an enabled
 * Ball. Balls that do have one are left to their own contact handling, which looks for this tag.
 */
#include "level/BallDisableZone.h"

#include "data/GameConstants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/Ball.h"

namespace huefall {

// Balls know a removal zone by its tag.
void BallDisableZone::Awake() { gameObject().tag = GameConstants::BallDisableZone; }

void BallDisableZone::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.attachedRigidbody();
    if (!body || body->bodyType() != engine::RigidbodyType2D::Dynamic) return;
    engine::GameObject& falling = body->gameObject();
    const Ball* ball = falling.GetComponent<Ball>();
    if (ball && ball->isActiveAndEnabled()) return;
    // The body's object goes, which need not be the one holding the collider.
    engine::Engine::Current().Destroy(&falling);
}

}  // namespace huefall
