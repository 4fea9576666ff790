// Whole levels on real physics, from the start button to the win or loss panel: one spawner,
// one bucket off to the side, and either no line or one stroke that guides the balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DrawLineSteps.h"
#include "data/GameConstants.h"
#include "engine/Handle.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "level/Bucket.h"
#include "level/PlayFeel.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

using engine::Vector2;

// The preference keys checked below, such as UserWonLevel_0_7, spell these two numbers out, so
// they must change together.
constexpr int kEpisode = 0, kLevel = 7;
// Runs downhill from left to right. A ball spawned at x = -2 and y = 4 meets it near (-2.0, 1.9)
// and leaves at (1.6, -1.35), above and to the left of the bucket at (2.3, -3.8).
const std::vector<Vector2> kGuide{{-2.8f, 2.6f}, {-2.0f, 1.9f}, {-1.0f, 1.0f}, {0.0f, 0.1f}, {1.0f, -0.8f}, {1.6f, -1.35f}};

// Spawner up left, bucket down right: balls fall straight past the bucket unless guided.
GamePlayScreenManager& OpenSideBucketLevel(LevelHarness& level) {
    // The record is filled before Open, which builds the level from it.
    Level& record = LevelAt(*level.catalogue, kEpisode, kLevel);
    record.ItemsList->Spawnee->push_back(Spawn(Colour::Basic, -2, 4));
    record.GameLayout->NonBoosters->push_back(Piece(NonBoosterType::Bucket, 2.3f, -3.8f));
    record.BucketCount = 1;
    GamePlayScreenManager& screen = level.Open(kEpisode, kLevel);
    level.StartPlay();
    return screen;
}

// Projects p onto the line through a and b and clamps t to 0..1, so a point beyond an end is
// measured to that end. With a = (0, 0), b = (2, 0), p = (3, 1), t is 6 / 4 = 1.5, clamped to 1,
// and the distance is that to (2, 0), about 1.41. The points a and b must differ, or the division
// is by zero.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

float DistanceToStroke(Vector2 p) {
    float best = 1e9f;
    // Starts at 1 because each segment joins a point to the one before it: six points give five
    // segments.
    for (size_t i = 1; i < kGuide.size(); ++i) best = std::min(best, DistanceToSegment(p, kGuide[i - 1], kGuide[i]));
    return best;
}

struct Outcome {
    bool won = false;
    float timeLeft = 0;
    int longestRollFrames = 0;  // frames in a row the first ball rested on the drawn line
};

// Draws the guiding stroke and plays until the level ends, watching the first ball.
Outcome PlayGuided(LevelHarness& level) {
    GamePlayScreenManager& screen = OpenSideBucketLevel(level);
    // The points are listed one by one, so a point added to kGuide must be added here too, or
    // DistanceToStroke would measure a line that was not drawn.
    Stroke(level, {kGuide[0], kGuide[1], kGuide[2], kGuide[3], kGuide[4], kGuide[5]});

    Outcome out;
    engine::Handle<engine::GameObject> first;
    int roll = 0;
    // A resting ball's centre is one ball radius plus the line's edge radius from the stroke; 0.02
    // allows for small gaps.
    const float touching = PlayFeel::kBallRadius + PlayFeel::kLineEdgeRadius + 0.02f;
    level.h.StepUntil(
        [&] {
            // Nothing is counted until a ball exists. The handle tells when the followed ball has
            // been destroyed, and the search then runs again.
            if (!first.Alive()) {
                auto balls = level.h.engine().FindGameObjectsWithTag(GameConstants::BasicTag);
                if (!balls.empty()) first = balls.front();
            }
            if (first.Alive()) {
                // One frame apart resets the run: 5 touching frames, a gap and 3 more leave the
                // longest at 5.
                roll = DistanceToStroke(first->transform().position().xy()) <= touching ? roll + 1 : 0;
                out.longestRollFrames = std::max(out.longestRollFrames, roll);
            }
            return screen.winPanel->activeSelf() || screen.lossPanel->activeSelf();
        },
        190.0);
    // If the 190 s run out with neither panel shown, this stays false and the run counts as not
    // won.
    out.won = screen.winPanel->activeSelf();
    out.timeLeft = screen.timeRemaining;
    return out;
}

Outcome PlayGuidedWithSeed(std::uint32_t seed) {
    LevelHarness level;
    // Seeded before PlayGuided opens the level, so the random draws from opening to the end start
    // from the same state.
    engine::Random::InitState(seed);
    return PlayGuided(level);
}

TEST(EndToEndPlayTest, WithoutALineTheLevelIsLostOnTimeAtThreeMinutes) {
    LevelHarness level;
    GamePlayScreenManager& screen = OpenSideBucketLevel(level);
    // Taken after play has started, so the time spent opening the level does not count towards the
    // 180 s.
    const float startedAt = level.h.Time();
    ASSERT_TRUE(level.h.StepUntil([&] { return screen.lossPanel->activeSelf(); }, 190.0));
    EXPECT_NEAR(level.h.Time() - startedAt, 180.0f, 0.5f);
    EXPECT_FALSE(screen.winPanel->activeSelf());
    EXPECT_TRUE(engine::Prefs::HasKey("UserLossLevel_0_7"));
    EXPECT_FALSE(engine::Prefs::HasKey("UserWonLevel_0_7"));
    Bucket* bucket = screen.DialogBoxtobeShown.at(0).first.Get();
    EXPECT_EQ(bucket->reducedBall, 0) << "unguided balls never reach the bucket";
}

TEST(EndToEndPlayTest, OneStrokeGuidesTheBallsRollingOnItIntoTheBucketAndWins) {
    LevelHarness level;
    const int goldBefore = level.Player().GoldCoins;
    Outcome out = PlayGuided(level);
    ASSERT_TRUE(out.won);
    // Out of 180 s, this means the win came within the first 30.
    EXPECT_GT(out.timeLeft, 150.0f);
    EXPECT_GE(out.longestRollFrames, 20) << "the first ball rolled along the line for at least a third of a second";
    EXPECT_FALSE(level.Screen().lossPanel->activeSelf());
    EXPECT_TRUE(engine::Prefs::HasKey("UserWonLevel_0_7"));
    EXPECT_EQ(LevelAt(*level.catalogue, kEpisode, kLevel + 1).LevelStatus, Status::Unlocked);
    EXPECT_GT(level.Player().GoldCoins, goldBefore);
}

TEST(EndToEndPlayTest, TheSameSeedAndInputGiveTheSameOutcomeAndTimeLeft) {
    Outcome a = PlayGuidedWithSeed(7), b = PlayGuidedWithSeed(7);
    // Without this check, two runs that both failed to win could still agree and pass.
    EXPECT_TRUE(a.won);
    EXPECT_EQ(a.won, b.won);
    // Compared exactly, not within a tolerance: a difference of a single step between the runs
    // must fail.
    EXPECT_EQ(a.timeLeft, b.timeLeft);
    EXPECT_EQ(a.longestRollFrames, b.longestRollFrames);
}

}  // namespace
}  // namespace huefall::test
