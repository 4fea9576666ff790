// The templates' sizes and materials on real Box2D: balls roll along a drawn slope and drop
// into the bucket it points to.
#include <gtest/gtest.h>

#include "DrawLineSteps.h"
#include "level/Bucket.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

TEST(PlayFeelTest, BallsRollDownADrawnSlopeIntoTheBucketBelowItsEnd) {
    LevelHarness level;
    Level& record = LevelAt(*level.catalogue, 0, 7);
    record.ItemsList->Spawnee->push_back(Spawn(Colour::Basic, -2, 4));
    record.GameLayout->NonBoosters->push_back(Piece(NonBoosterType::Bucket, 2.3f, -3.8f));
    GamePlayScreenManager& screen = level.Open(0, 7);
    level.StartPlay();
    Stroke(level, {{-2.8f, 2.6f}, {-2.0f, 1.9f}, {-1.0f, 1.0f}, {0.0f, 0.1f}, {1.0f, -0.8f}, {1.6f, -1.35f}});
    Bucket* bucket = screen.DialogBoxtobeShown.at(0).first.Get();
    ASSERT_TRUE(level.h.StepUntil([&] { return bucket->reducedBall >= 1; }, 5.0)) << "the first ball reaches the bucket";
    EXPECT_TRUE(level.h.StepUntil([&] { return screen.winPanel->activeSelf(); }, 20.0)) << "ten balls fill it and win";
    EXPECT_GT(screen.timeRemaining, 160.0f);
}

}  // namespace
}  // namespace huefall::test
