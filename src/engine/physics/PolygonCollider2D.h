#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A closed outline of local points around the offset (a unit square until set), scaled per axis.
// Concave outlines are cut into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(points_.size()); }

protected:
    void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
