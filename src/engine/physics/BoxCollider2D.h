#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of the given size around the offset, stretched by the object's scale per axis.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
