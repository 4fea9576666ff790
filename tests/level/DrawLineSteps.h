#pragma once
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "level/DrawLineRenderer.h"
#include "support/LevelFixture.h"

// Strokes and reads of the line drawing on an open level screen.
namespace huefall::test {

inline DrawLineRenderer& Lines() {
    DrawLineRenderer* lines = DrawLineRenderer::Instance();
    if (!lines) throw std::runtime_error("The level screen has no line drawing.");
    return *lines;
}

// Finger down at the first point, one frame per further point, up at the last.
inline void Stroke(LevelHarness& level, std::initializer_list<engine::Vector2> points) {
    const std::vector<engine::Vector2> at(points);
    level.h.TouchDownWorld(at.front());
    for (size_t i = 1; i < at.size(); ++i) level.h.TouchMoveWorld(at[i]);
    level.h.TouchUpWorld(at.back());
}

// A short horizontal stroke at height y that makes a line (more than two points).
inline void DrawLine(LevelHarness& level, float y = 0) { Stroke(level, {{-1, y}, {-0.5f, y}, {0, y}, {0.5f, y}}); }

// The lines in the scene, drawn and tapped, that are not going.
inline std::vector<engine::GameObject*> LineObjects(const LevelHarness& level) { return level.Named("Line"); }

inline int RendererPoints() {
    engine::LineRenderer* renderer = DrawLineRenderer::lineRenderer.Get();
    return renderer ? renderer->positionCount() : -1;
}

inline int ColliderPoints() {
    engine::EdgeCollider2D* collider = DrawLineRenderer::lineEdgeCollider.Get();
    return collider ? collider->pointCount() : -1;
}

}  // namespace huefall::test
