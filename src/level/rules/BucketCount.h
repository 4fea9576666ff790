#pragma once
#include <cstdint>

namespace huefall {

// How a bucket takes what falls into it and when it is filled: balls of its colour count
// down from kBallsWanted, each by the score multiplier (the double target), never past zero.
class BucketCount {
public:
    static constexpr int32_t kBallsWanted = 10;  // by every bucket of every level

    // What entered the bucket's trigger.
    struct Arrival {
        bool ofItsColour = false;
        bool countedBefore = false;
        bool drawnLine = false;
        bool negativeBallGuard = false;  // the booster that removes wrong-coloured balls at once
    };
    enum class Outcome { Count, Stay, RemoveSoon, RemoveAtOnce };

    static Outcome Judge(const Arrival& arrival, int32_t ballsLeft);
    // How much one counted ball takes off what is left.
    static int32_t Counted(int32_t multiplier, int32_t ballsLeft);
    static bool IsFilled(int32_t ballsLeft) { return ballsLeft <= 0; }
};

}  // namespace huefall
