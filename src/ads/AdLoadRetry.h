#pragma once
#include <cstdint>

namespace huefall {

// One kind of advertisement waiting to load again after a failure: the failed flag and the
// seconds left before the retry.
struct AdLoadRetry {
    bool failed = false;
    float secondsLeft = 0;

    void Start(int32_t seconds) {
        failed = true;
        secondsLeft = static_cast<float>(seconds);
    }
    // Counts the frame down; true once, when the wait is over (the flag is cleared then).
    bool CountDown(float frameSeconds) {
        if (!failed) return false;
        secondsLeft -= frameSeconds;
        if (secondsLeft > 0) return false;
        failed = false;
        return true;
    }
};

}  // namespace huefall
