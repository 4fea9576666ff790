#include "engine/physics/EdgeCollider2D.h"

#include <box2d/b2_edge_shape.h>

#include <cmath>

namespace engine {
namespace {
const std::vector<Vector2> kUnitEdge{{-0.5f, 0}, {0.5f, 0}};
}  // namespace

EdgeCollider2D::EdgeCollider2D() : points_(kUnitEdge) {}

bool EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) return false;
    points_ = std::move(points);
    ShapeChanged();
    return true;
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    ShapeChanged();
}

void EdgeCollider2D::Reset() {
    points_ = kUnitEdge;
    edgeRadius_ = 0;
    SetOffset({});
    ShapeChanged();
}

// Box2D's chains collide on one side only, and Box2D aborts on points closer than its linear slop,
// so the line is two-sided segments between points at least that far apart (in the body's frame,
// after scaling).
void EdgeCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    float radius = b2_polygonRadius + edgeRadius_ * frame.MaxScale();
    bool started = false;
    b2Vec2 last{};
    for (Vector2 p : points_) {
        b2Vec2 v = ToB2(frame.ToBody(p + offset()));
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        if (!started) {
            last = v;
            started = true;
            continue;
        }
        if (b2Distance(last, v) < b2_linearSlop) continue;
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(last, v);
        edge->m_radius = radius;
        out.push_back(std::move(edge));
        last = v;
    }
}

}  // namespace engine
