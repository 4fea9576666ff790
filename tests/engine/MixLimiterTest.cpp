// The last stage of the mix: quiet sums pass unchanged, loud ones stay under full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/MixLimiter.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Stereo frames of a 440 Hz tone whose sum of voices is `level` of full scale, as the mixer
// hands it over: at the limiter's headroom, and saturated where the 16-bit sum would be.
std::vector<std::int16_t> Tone(double level, double seconds, double headroom) {
    std::vector<std::int16_t> frames(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t f = 0; f < frames.size() / 2; ++f) {
        const double v = level * headroom * 32767 * std::sin(2 * kPi * 440 * static_cast<double>(f) / kRate);
        frames[2 * f] = frames[2 * f + 1] = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
    }
    return frames;
}

int Peak(const std::vector<std::int16_t>& s, size_t from) {
    int peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

TEST(MixLimiterTest, QuietSumsComeBackAtTheirLevelAndLoudOnesStayUnderFullScale) {
    const engine::LimiterRules rules;
    struct Case {
        double level;  // of full scale, before the mixer's headroom
        bool unchanged;
    };
    for (const Case& c : {Case{0.05, true}, Case{0.3, true}, Case{0.69, true}, Case{1.0, false}, Case{3.9, false}, Case{15.0, false}}) {
        engine::MixLimiter limiter(rules, kRate);
        std::vector<std::int16_t> s = Tone(c.level, 0.5, rules.headroom);
        limiter.Process(s.data(), s.size() / 2, 2);
        const int peak = Peak(s, 0);
        EXPECT_LT(peak, 32767) << c.level;
        EXPECT_LE(peak, std::lround(rules.ceiling * 32768)) << c.level;
        if (c.unchanged) {
            EXPECT_NEAR(peak, c.level * 32767, 4 + 0.002 * c.level * 32767) << c.level;
            EXPECT_FLOAT_EQ(limiter.gain(), 1.0f) << c.level;
        } else {
            EXPECT_GT(peak, rules.threshold * 32767) << c.level << ": squashed below the threshold";
        }
    }
}

TEST(MixLimiterTest, AfterABurstTheGainComesBackAndTheLevelWithIt) {
    const engine::LimiterRules rules;
    engine::MixLimiter limiter(rules, kRate);
    std::vector<std::int16_t> burst = Tone(4.0, 0.2, rules.headroom);
    limiter.Process(burst.data(), burst.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.5f);
    std::vector<std::int16_t> after = Tone(0.3, 1.0, rules.headroom);
    limiter.Process(after.data(), after.size() / 2, 2);
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f);
    EXPECT_NEAR(Peak(after, after.size() / 2), 0.3 * 32767, 30);
    EXPECT_LT(Peak(after, 0), 32767);
}

}  // namespace
