/*
 * Decides a win from the buckets left and the reference bucket's counted balls.
 */
#include "level/rules/LevelGoal.h"

#include "level/rules/BucketCount.h"

namespace huefall {

bool LevelGoal::IsWon(int32_t bucketsToFill, bool hasReference, int32_t referenceCounted) {
    return IsOutOfBuckets(bucketsToFill) && hasReference && referenceCounted >= BucketCount::kBallsWanted;
}

}  // namespace huefall
