#pragma once
#include <box2d/b2_world_callbacks.h>

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

// Lets Box2D pair two fixtures only when their colliders' layers collide.
class LayerContactFilter : public b2ContactFilter {
public:
    explicit LayerContactFilter(const LayerCollisionMatrix& layers) : layers_(layers) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const LayerCollisionMatrix& layers_;
};

}  // namespace engine
