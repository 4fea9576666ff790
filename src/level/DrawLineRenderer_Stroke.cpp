/*
 * Builds the line under the player's finger and keeps its points in step in drawPoints, the line
 * renderer and the edge collider. InstantiateLineCollider starts a stroke, each DrawLineCollider
 * call adds one point, and CancelStroke leaves a refused mark and empties the line.
 */
#include "engine/Engine.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "level/DrawLineRenderer.h"

namespace huefall {

using engine::Vector2;
using engine::Vector3;

void DrawLineRenderer::InstantiateLineCollider() {
    IsMousePressed(true);
    engine::GameObject* line = engine::Engine::Current().Instantiate(lineDrawPrefabs, Vector3{}, Vector3{});
    lineDrawPrefab = line;
    lineRenderer = line ? line->GetComponentInChildren<engine::LineRenderer>() : nullptr;
    lineEdgeCollider = line ? line->GetComponentInChildren<engine::EdgeCollider2D>() : nullptr;
    drawPoints.clear();
    // The start point goes in twice because an edge needs two points. The line has no length until
    // DrawLineCollider adds a third.
    drawPoints.push_back(touchWorld_);
    drawPoints.push_back(touchWorld_);
    if (engine::LineRenderer* renderer = lineRenderer.Get()) {
        renderer->SetPositionCount(2);
        renderer->SetPosition(0, Vector3{touchWorld_.x, touchWorld_.y, 0});
        renderer->SetPosition(1, Vector3{touchWorld_.x, touchWorld_.y, 0});
    }
    if (engine::EdgeCollider2D* collider = lineEdgeCollider.Get()) collider->SetPoints(drawPoints);
}

void DrawLineRenderer::DrawLineCollider(Vector2 mousePos) {
    drawPoints.push_back(mousePos);
    engine::LineRenderer* renderer = lineRenderer.Get();
    if (!renderer) return;
    const int n = renderer->positionCount();
    renderer->SetPositionCount(n + 1);
    renderer->SetPosition(n, Vector3{mousePos.x, mousePos.y, 0});
    if (engine::EdgeCollider2D* collider = lineEdgeCollider.Get()) collider->SetPoints(drawPoints);
}

void DrawLineRenderer::CancelStroke() {
    IsLineRemovable(false);
    IsMousePressed(false);
    // Must come before ClearCurrentLine: the mark is copied from the renderer's points, and with
    // those cleared there would be nothing to show.
    MarkCancelledStroke();
    ClearCurrentLine();
}

void DrawLineRenderer::ClearCurrentLine() {
    if (engine::LineRenderer* renderer = lineRenderer.Get()) renderer->SetPositionCount(0);
    if (engine::EdgeCollider2D* collider = lineEdgeCollider.Get()) {
        collider->SetEnabled(false);
        collider->Reset();
    }
}

}  // namespace huefall
