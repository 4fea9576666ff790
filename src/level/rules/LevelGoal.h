#pragma once
#include <cstdint>

namespace huefall {

// When the buckets decide a running level. The level names how many buckets it counts; the
// last bucket placed is the reference, which must be full for a win. A level that places more
// buckets than it counts can run out of buckets to fill while the reference is not full: a loss.
class LevelGoal {
public:
    static bool IsWon(int32_t bucketsToFill, bool hasReference, int32_t referenceCounted);
    static bool IsOutOfBuckets(int32_t bucketsToFill) { return bucketsToFill <= 0; }
};

}  // namespace huefall
