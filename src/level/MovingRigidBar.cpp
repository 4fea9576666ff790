#include "level/MovingRigidBar.h"

#include "data/GameConstants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "level/DrawLineRenderer.h"

namespace huefall {

void MovingRigidBar::Start() {
    if (gameNonBoosters && gameNonBoosters->IsMovingEnable()) StartCoroutine(MoveObject());
}

void MovingRigidBar::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& line = other.gameObject();
    if (!line.CompareTag(GameConstants::LineDrawTag) || isLineRemovaleActive || line.DestroyRequested()) return;
    // The stroke being drawn ends with its line, as a stroke into a bucket does, so that the
    // drawing never goes on into a line that is gone.
    DrawLineRenderer* lines = DrawLineRenderer::Instance();
    if (lines && lines->lineDrawPrefab.Get() == &line) lines->CancelStroke();
    if (auto* renderer = line.GetComponent<engine::LineRenderer>()) renderer->SetPositionCount(0);
    if (auto* edge = line.GetComponent<engine::EdgeCollider2D>()) {
        edge->SetEnabled(false);
        edge->Reset();
    }
    engine::Engine::Current().Destroy(&line);
}

}  // namespace huefall
