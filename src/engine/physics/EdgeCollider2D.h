#pragma once
#include <box2d/b2_math.h>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through local points (around the offset, scaled per axis) that collides on both
// sides. Points closer together than Box2D tolerates are skipped when the line is built. Points
// that only extend the line add segments; the segments already built stay as they are.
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
    void AppendNewShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    // Where the built segments end: how many points they have used, and the last one they reached.
    struct BuildEnd {
        size_t points = 0;
        bool started = false;
        b2Vec2 last{0, 0};
    };
    void AppendSegments(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const;

    std::vector<Vector2> points_;
    float edgeRadius_ = 0;
    mutable BuildEnd built_;  // kept by the builds, which the physics system runs
};

}  // namespace engine
