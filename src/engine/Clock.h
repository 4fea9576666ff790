#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// Game time counted in whole ticks (60 000 a second, 1 000 a frame at 60 Hz), so waits end on
// exact frames and replays never drift the way summed floats do.
struct Clock {
    static constexpr std::int64_t kTicksPerSecond = 60000;
    static std::int64_t SecondsToTicks(double seconds) {
        return seconds <= 0 ? 0 : static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond));
    }
    static float TicksToSeconds(std::int64_t ticks) { return static_cast<float>(ticks) / kTicksPerSecond; }

    std::int64_t ticks = 0;          // scaled game time
    std::int64_t unscaledTicks = 0;  // real time
    std::int64_t deltaTicks = 0;
    std::int64_t unscaledDeltaTicks = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;

    void Advance(double unscaledSeconds) {
        unscaledDeltaTicks = SecondsToTicks(unscaledSeconds);
        deltaTicks = timeScale <= 0 ? 0 : static_cast<std::int64_t>(std::llround(unscaledDeltaTicks * double(timeScale)));
        ticks += deltaTicks;
        unscaledTicks += unscaledDeltaTicks;
        ++frameCount;
    }
};

}  // namespace engine
