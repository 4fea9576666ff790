/*
 * Keeps an outline of local points and, when the shape is built, maps it into the body's frame and
 * yields one Box2D polygon for each convex piece.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "engine/physics/ConvexPieces.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    std::vector<Vector2> mapped;
    mapped.reserve(points_.size());
    // The offset is added before scaling, so it scales too: at scale 2, point 0.5 with offset 1
    // lands at 3.
    for (Vector2 p : points_) mapped.push_back(frame.ToBody(p + offset()));
    for (const auto& piece : SplitIntoConvexPieces(std::move(mapped))) {
        std::vector<b2Vec2> vertices;
        for (Vector2 v : piece) vertices.push_back(ToB2(v));
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
        out.push_back(std::move(polygon));
    }
}

}  // namespace engine
