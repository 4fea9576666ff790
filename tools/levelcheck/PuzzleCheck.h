#pragma once
#include <cstdint>

#include "PuzzleResult.h"

namespace huefall {

// Whether a level is a puzzle: its recorded solution wins on every seed from 1 to kSeeds with
// time to spare, its opening taps alone (nothing drawn) lose, and, when asked, none of the
// obvious strokes wins it.
class PuzzleCheck {
public:
    static constexpr std::uint32_t kSeeds = 6;

    static PuzzleResult Check(LevelId level, bool probe);
};

}  // namespace huefall
