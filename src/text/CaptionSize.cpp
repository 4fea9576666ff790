/*
 * Decides which languages get smaller captions and how small.
 */
#include "text/CaptionSize.h"

#include <algorithm>

namespace huefall {

bool CaptionSize::SmallerScript(GameEnums::Language language) {
    return language == GameEnums::Language::Hindi || language == GameEnums::Language::Telugu;
}

// 15 lowered by 3 gives 14; 12 stays 12.
int CaptionSize::Lowered(int size, int points) { return std::max(size - std::max(points, 0), std::min(size, kReadableMinimum)); }

}  // namespace huefall
