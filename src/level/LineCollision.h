#pragma once
#include "engine/Behaviour.h"

namespace huefall {

// Carried by every drawn line. A line that runs into a bucket, a filter, a boundary, a gear or a
// pipe is removed, and if it is the stroke being drawn, the stroke ends without being counted.
class LineCollision : public engine::Behaviour {
public:
    // Whether a line touching this object must go.
    static bool CancelsLines(const engine::GameObject& other);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace huefall
