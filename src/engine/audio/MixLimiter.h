#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/audio/MixRules.h"

namespace engine {

// The last stage of the mix: takes the 16-bit sum of voices mixed at the rules' headroom, gives
// the level back and keeps every sample under the ceiling. The gain falls at once when a peak
// would pass the threshold (nothing overshoots) and recovers smoothly after.
class MixLimiter {
public:
    MixLimiter(const LimiterRules& rules, int frequency);

    // Interleaved frames of `channels` samples each, in place.
    void Process(std::int16_t* samples, std::size_t frames, int channels);
    // The gain applied to the last frame, 1 when nothing was loud.
    float gain() const { return gain_; }
    float headroom() const { return rules_.headroom; }  // as clamped to a usable range

private:
    float Knee(float level) const;

    LimiterRules rules_;
    float release_;   // per-frame decay of the envelope
    float envelope_ = 0;
    float gain_ = 1;
};

}  // namespace engine
