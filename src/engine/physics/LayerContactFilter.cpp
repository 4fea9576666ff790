/*
 * Decides fixture pairs by their colliders' layers in the shared matrix; a fixture that belongs to
 * no collider is let through.
 */
#include "engine/physics/LayerContactFilter.h"

#include "engine/physics/Collider2D.h"

namespace engine {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = Collider2D::FromFixture(a);
    const Collider2D* cb = Collider2D::FromFixture(b);
    if (!ca || !cb) return true;
    return layers_.Collide(ca->filterLayer(), cb->filterLayer());
}

}  // namespace engine
