/*
 * Decides which languages get smaller captions and lowers a size without passing the readable
 * minimum.
 */
#include "text/CaptionSize.h"

#include <algorithm>

namespace huefall {

bool CaptionSize::SmallerScript(GameConstants::Language language) {
    return language == GameConstants::Language::Hindi || language == GameConstants::Language::Telugu;
}

// Negative points count as 0. 16 lowered by 3 gives 14, not 13, and 12 stays 12.
int CaptionSize::Lowered(int size, int points) { return std::max(size - std::max(points, 0), std::min(size, kReadableMinimum)); }

}  // namespace huefall
