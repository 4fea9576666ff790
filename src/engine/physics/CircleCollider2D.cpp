/*
 * Builds one Box2D circle from the radius, offset and object scale, and marks the shape for
 * rebuilding when the radius really changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    float r = radius_ * frame.MaxScale();
    // Written as a negation so that a NaN radius is left out along with zero.
    if (!(r > 0)) return;
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToB2(frame.ToBody(offset()));
    circle->m_radius = r;
    out.push_back(std::move(circle));
}

}  // namespace engine
