#include "engine/physics/EdgeCollider2D.h"

#include <box2d/b2_edge_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
const std::vector<Vector2> kUnitEdge{{-0.5f, 0}, {0.5f, 0}};
}  // namespace

EdgeCollider2D::EdgeCollider2D() : points_(kUnitEdge) {}

bool EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) return false;
    const bool extends = points.size() > points_.size() && std::equal(points_.begin(), points_.end(), points.begin());
    const bool same = points == points_;
    points_ = std::move(points);
    if (extends) {
        ShapeGrown();
    } else if (!same) {
        ShapeChanged();
    }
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

void EdgeCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    built_ = {};
    AppendSegments(frame, out);
}

void EdgeCollider2D::AppendNewShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    AppendSegments(frame, out);
}

// Box2D's chains collide on one side only, and Box2D aborts on points closer than its linear slop,
// so the line is two-sided segments between points at least that far apart (in the body's frame,
// after scaling). Building goes on from where the last build ended.
void EdgeCollider2D::AppendSegments(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    const float radius = b2_polygonRadius + edgeRadius_ * frame.MaxScale();
    for (; built_.points < points_.size(); ++built_.points) {
        const b2Vec2 v = ToB2(frame.ToBody(points_[built_.points] + offset()));
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        if (!built_.started) {
            built_.last = v;
            built_.started = true;
            continue;
        }
        if (b2Distance(built_.last, v) < b2_linearSlop) continue;
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(built_.last, v);
        edge->m_radius = radius;
        out.push_back(std::move(edge));
        built_.last = v;
    }
}

}  // namespace engine
