#include "Mix.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {
// A loop turned round to begin where it rises through zero, within its first few milliseconds,
// so starting it clicks no more than its own waves do; the seam stays where the loop joins.
Buffer StartingAtAZeroCrossing(Buffer loop) {
    const size_t search = std::min(loop.size(), static_cast<size_t>(kSampleRate / 50));
    size_t best = 0;
    float quietest = loop.empty() ? 0.0f : std::fabs(loop[0]);
    for (size_t i = 1; i < search; ++i) {
        if (loop[i - 1] <= 0 && loop[i] > 0 && std::fabs(loop[i]) < quietest) {
            best = i;
            quietest = std::fabs(loop[i]);
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
    return loop;
}
}  // namespace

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
    if (loops_) return StartingAtAZeroCrossing(std::move(out));
    const size_t fade = std::min(out.size(), static_cast<size_t>(kSampleRate / 100));
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return out;
}

}  // namespace sounds
