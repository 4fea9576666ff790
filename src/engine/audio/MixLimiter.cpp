#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kFullScale = 32768.0f;
}

MixLimiter::MixLimiter(const LimiterRules& rules, int frequency) : rules_(rules) {
    rules_.headroom = std::clamp(rules_.headroom, 1.0f / 64, 1.0f);
    rules_.ceiling = std::clamp(rules_.ceiling, 0.1f, 32767.0f / kFullScale);
    rules_.threshold = std::clamp(rules_.threshold, 0.05f, rules_.ceiling * 0.99f);
    const double frames = std::max(1.0, std::max(0.001, rules_.releaseSeconds) * std::max(1, frequency));
    release_ = static_cast<float>(std::exp(-1.0 / frames));
}

// Past the threshold the level bends towards the ceiling and only nears it: the curve leaves
// the threshold with slope 1 (no kink) and stays below the ceiling for any level.
float MixLimiter::Knee(float level) const {
    const float t = rules_.threshold, room = rules_.ceiling - rules_.threshold;
    return t + room * (1.0f - std::exp(-(level - t) / room));
}

void MixLimiter::Process(std::int16_t* samples, std::size_t frames, int channels) {
    if (channels <= 0) return;
    const float makeup = 1.0f / rules_.headroom;
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * static_cast<std::size_t>(channels);
        float peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(static_cast<float>(frame[c])));
        envelope_ = std::max(peak * makeup / kFullScale, envelope_ * release_);
        // The envelope is at least this frame's peak, so the peak times the gain is under Knee().
        gain_ = envelope_ > rules_.threshold ? Knee(envelope_) / envelope_ : 1.0f;
        const float scale = makeup * gain_;
        for (int c = 0; c < channels; ++c) {
            const float out = std::round(static_cast<float>(frame[c]) * scale);
            frame[c] = static_cast<std::int16_t>(std::clamp(out, -32767.0f, 32767.0f));
        }
    }
}

}  // namespace engine
