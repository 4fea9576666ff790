#include "Mix.h"

#include <algorithm>
#include <cmath>

namespace sounds {

Mix::Mix(double seconds, bool loops) : samples_(static_cast<size_t>(std::lround(seconds * kSampleRate))), loops_(loops) {}

void Mix::Add(double atSeconds, const Buffer& note, double gain) {
    const auto start = static_cast<size_t>(std::lround(atSeconds * kSampleRate));
    for (size_t i = 0; i < note.size(); ++i) {
        size_t at = start + i;
        if (at >= samples_.size()) {
            if (!loops_) break;
            at %= samples_.size();
        }
        samples_[at] += static_cast<float>(gain * note[i]);
    }
}

Buffer Mix::Finish(double peak) const {
    Buffer out = samples_;
    float loudest = 0;
    for (float v : out) loudest = std::max(loudest, std::fabs(v));
    if (loudest > 0) {
        for (float& v : out) v = static_cast<float>(v * peak / loudest);
    }
    if (!loops_) {
        const size_t fade = std::min(out.size(), static_cast<size_t>(kSampleRate / 100));
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return out;
}

}  // namespace sounds
