/*
 * Stores the points of a line and gives them out in world space. Access to a single point goes
 * through CheckIndex, so the count has to be set before points are written one by one.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Tested before the cast, which would turn -1 into a huge size.
    if (count < 0) throw std::invalid_argument("A line cannot have " + std::to_string(count) + " points.");
    positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("Line point " + std::to_string(index) + " does not exist: the line has " +
                                std::to_string(positionCount()) + " points; set positionCount first.");
    }
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    CheckIndex(index);
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions_[static_cast<size_t>(index)];
}

// Replaces the count as well as the points.
void LineRenderer::SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> world;
    world.reserve(positions_.size());
    const float z = transform().position().z;
    for (const Vector3& p : positions_) {
        Vector2 xy = transform().TransformPoint(p.xy());
        // Only x and y go through the object's transform; z is just shifted, so a point at z 1 on
        // an object at z 2 ends at 3.
        world.push_back({xy.x, xy.y, z + p.z});
    }
    return world;
}

}  // namespace engine
