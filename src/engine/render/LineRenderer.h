#pragma once
#include <vector>

#include "engine/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline of points with a width that goes linearly from startWidth to endWidth.
// Points are world positions, or positions relative to the object when useWorldSpace is off.
class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);  // new points start at the origin; dropped points are gone
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space, whatever useWorldSpace says.
    std::vector<Vector3> WorldPositions() const;

private:
    void CheckIndex(int index) const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
