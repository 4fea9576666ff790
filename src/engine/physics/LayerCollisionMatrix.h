#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 object layers collide with which: all of them, until told otherwise.
// Symmetric. The epoch changes with every change, so fixtures know to be filtered again.
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix() { rows_.fill(~std::uint32_t{0}); }

    // Throws std::out_of_range for a layer outside 0..31.
    void Ignore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;
    bool Collide(int a, int b) const { return (rows_[Index(a)] >> Index(b)) & 1u; }
    std::uint64_t epoch() const { return epoch_; }

    // An object's layer as the physics uses it: out-of-range values count as layer 0.
    static int Clamp(int layer) { return layer >= 0 && layer < kLayers ? layer : 0; }

private:
    static unsigned Index(int layer) { return static_cast<unsigned>(layer) & (kLayers - 1); }
    static void Check(int layer);

    std::array<std::uint32_t, kLayers> rows_{};
    std::uint64_t epoch_ = 1;
};

}  // namespace engine
