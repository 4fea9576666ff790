#include "level/rules/BucketCount.h"

#include <algorithm>

namespace huefall {

BucketCount::Outcome BucketCount::Judge(const Arrival& arrival, int32_t ballsLeft) {
    // A counted ball jostled over the rim and back in is still this bucket's: it neither counts
    // again nor goes, or the bucket would show fewer balls than it counted.
    if (arrival.countedBefore) return Outcome::Stay;
    if (arrival.ofItsColour && ballsLeft >= 1) return Outcome::Count;
    // Wrong colour or a full bucket: it goes. Drawn lines stay.
    if (arrival.drawnLine) return Outcome::Stay;
    // Under the guard a wrong-coloured ball goes before it can settle.
    return arrival.negativeBallGuard && !arrival.ofItsColour ? Outcome::RemoveAtOnce : Outcome::RemoveSoon;
}

int32_t BucketCount::Counted(int32_t multiplier, int32_t ballsLeft) { return std::clamp(multiplier, 1, std::max(ballsLeft, 1)); }

}  // namespace huefall
