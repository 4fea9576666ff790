#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through local points (around the offset, scaled per axis) that collides on both
// sides. Points closer together than Box2D tolerates are skipped when the line is built.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    // Takes the points when there are at least two; returns whether it did.
    bool SetPoints(std::vector<Vector2> points);
    const std::vector<Vector2>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    // Thickness around the line, on top of Box2D's own skin.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);
    // Back to a single unit edge along x with no radius and no offset.
    void Reset();

protected:
    void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<Vector2> points_;
    float edgeRadius_ = 0;
};

}  // namespace engine
