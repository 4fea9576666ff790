#include "level/LineCollision.h"

#include "data/GameConstants.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "level/DrawLineRenderer.h"

namespace huefall {

bool LineCollision::CancelsLines(const engine::GameObject& other) {
    switch (other.layer) {
        case GameConstants::BoundaryLayer:
        case GameConstants::FilterLayer:
        case GameConstants::GearLayer:
        case GameConstants::PipeLayer: return true;
        default: return other.CompareTag(GameConstants::BucketTag) || other.CompareTag(GameConstants::FilterTag);
    }
}

void LineCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (DestroyRequested() || gameObject().DestroyRequested()) return;
    if (!CancelsLines(other.gameObject())) return;
    // Only the stroke being drawn is cancelled: a finished line that a moving object runs into
    // goes on its own and leaves the player's current stroke alone.
    DrawLineRenderer* lines = DrawLineRenderer::Instance();
    if (lines && lines->lineDrawPrefab.Get() == &gameObject()) lines->CancelStroke();
    engine::Debug::Log("line collision " + other.gameObject().name);
    engine::Engine::Current().Destroy(&gameObject());
}

}  // namespace huefall
