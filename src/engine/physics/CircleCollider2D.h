#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A disc around the offset; its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
