#include "level/rules/BucketCount.h"

#include <algorithm>

namespace huefall {

BucketCount::Outcome BucketCount::Judge(const Arrival& arrival, int32_t ballsLeft) {
    if (arrival.ofItsColour && ballsLeft >= 1 && !arrival.countedBefore) return Outcome::Count;
    // Wrong colour, a full bucket or a ball counted before: it goes. Drawn lines stay.
    if (arrival.drawnLine) return Outcome::Stay;
    // Under the guard a wrong-coloured ball goes before it can settle.
    return arrival.negativeBallGuard && !arrival.ofItsColour ? Outcome::RemoveAtOnce : Outcome::RemoveSoon;
}

int32_t BucketCount::Counted(int32_t multiplier, int32_t ballsLeft) { return std::clamp(multiplier, 1, std::max(ballsLeft, 1)); }

}  // namespace huefall
