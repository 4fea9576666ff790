#pragma once
#include <optional>
#include <string>

#include "data/Level.h"

namespace huefall {

// Whether a level that came from a share code or from the editor can be played as it stands.
// Stricter than the catalogue's own clamps: a level from outside is refused with a sentence
// rather than mended, and its author can act on the sentence.
class LayoutCheck {
public:
    // The play area in world units.
    static constexpr float kHalfWidth = 3.0f;
    static constexpr float kHalfHeight = 5.0f;
    static constexpr size_t kMaxSpawners = 8;
    static constexpr int kMaxAllowance = 999;  // booster allowances

    // Why the level cannot be played, as one sentence, or nothing.
    static std::optional<std::string> WhyUnplayable(const Level& level);

    static bool InPlayArea(float x, float y) {
        return x >= -kHalfWidth && x <= kHalfWidth && y >= -kHalfHeight && y <= kHalfHeight;
    }
};

}  // namespace huefall
