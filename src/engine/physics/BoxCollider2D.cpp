#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
    float hx = 0.5f * size_.x * std::fabs(frame.scale.x);
    float hy = 0.5f * size_.y * std::fabs(frame.scale.y);
    // Box2D aborts on a polygon without area; a box thinner than its tolerance is left out.
    if (!(hx >= b2_linearSlop && hy >= b2_linearSlop)) return;
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(hx, hy, ToB2(frame.ToBody(offset())), frame.radians());
    out.push_back(std::move(box));
}

}  // namespace engine
