#include <gtest/gtest.h>

#include <vector>

#include "frontend/FramePacer.h"

namespace huefall {
namespace {

constexpr double kPeriod = 0.016;

struct PaceCase {
    const char* name;
    bool displayPaces;
    std::vector<double> frameEnds;  // when each frame's work ends, in seconds; the first starts at 1
    std::vector<double> waits;      // the wait the pacer asks for after each
};

class Pacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, WaitsUntilTheNextDeadline) {
    const PaceCase& c = GetParam();
    FramePacer pacer(kPeriod, c.displayPaces);
    pacer.Start(1.0);
    ASSERT_EQ(c.frameEnds.size(), c.waits.size());
    for (std::size_t i = 0; i < c.frameEnds.size(); ++i) {
        EXPECT_NEAR(pacer.WaitAfterFrame(c.frameEnds[i]), c.waits[i], 1e-9) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FramePacer, Pacing,
    ::testing::Values(
        // Frames of 4 ms work, each starting on its deadline: 12 ms to wait every time.
        PaceCase{"Steady", false, {1.004, 1.020, 1.036, 1.052}, {0.012, 0.012, 0.012, 0.012}},
        // Slept 3 ms too long after the first: the next wait is that much shorter, so the third
        // frame is back on its deadline instead of 3 ms late for good.
        PaceCase{"OversleepEvensOut", false, {1.004, 1.023, 1.036}, {0.012, 0.009, 0.012}},
        // A frame of 24 ms misses its deadline by less than a period: it is followed at once, and
        // the one after is due on the old count again.
        PaceCase{"LateFrameKeepsTheCount", false, {1.004, 1.040, 1.044}, {0.012, 0.0, 0.004}},
        // A stall of more than a period starts a new count rather than rushing to catch up.
        PaceCase{"StallStartsAfresh", false, {1.004, 1.100, 1.104}, {0.012, 0.0, 0.012}},
        // When the present waits for the display, that is the clock: no sleep on top.
        PaceCase{"DisplayPaces", true, {1.004, 1.020, 1.030}, {0.0, 0.0, 0.0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall
