/*
 * Keeps the layer pairs as one bit mask per layer, with each pair stored in both rows so that a
 * lookup works in either order.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <stdexcept>
#include <string>

namespace engine {

void LayerCollisionMatrix::Check(int layer) {
    if (layer < 0 || layer >= kLayers) {
        throw std::out_of_range("Layer " + std::to_string(layer) + " does not exist: layers are 0 to 31.");
    }
}

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    Check(a);
    Check(b);
    // Leaving here when nothing changes keeps the epoch still. Otherwise ignoring 3 and 5 clears
    // bit 5 of row 3 and bit 3 of row 5.
    if (Ignored(a, b) == ignore) return;
    std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        rows_[a] &= ~bitB;
        rows_[b] &= ~bitA;
    } else {
        rows_[a] |= bitB;
        rows_[b] |= bitA;
    }
    ++epoch_;
}

bool LayerCollisionMatrix::Ignored(int a, int b) const {
    Check(a);
    Check(b);
    return !Collide(a, b);
}

}  // namespace engine
