// A moving bar erases the finished lines it passes unless it is coated; the erased line stays on
// the undo stack, and its undo spends one and gives the line back.
#include <gtest/gtest.h>

#include "DrawLineSteps.h"
#include "ObjectSteps.h"
#include "level/MovingRigidBar.h"

namespace huefall::test {
namespace {

// Episode 1, level 6 is line-limited. The bar crosses x in [-2.2, -0.8] from y = 1.5 down to
// y = -1.5; the line runs along y = 0 from x = -2 to x = 1.
class MovingBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddPiece(level, 1, 6, MovingPiece(NonBoosterType::MovingRigidBar, -1.5f, 1.5f, -1.5f, -1.5f));
        level.Open(1, 6);
        level.StartPlay();
        bar = Only(level, "MovingBar").GetComponent<MovingRigidBar>();
    }

    engine::Handle<engine::GameObject> DrawCrossingLine() {
        Stroke(level, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}});
        return Lines().lineRendererList.back();
    }

    LevelHarness level;
    MovingRigidBar* bar = nullptr;
};

TEST_F(MovingBarTest, TheBarErasesAFinishedLineItPasses) {
    const engine::Handle<engine::GameObject> line = DrawCrossingLine();
    ASSERT_TRUE(line.Alive());
    const int budget = Lines().RestrictPlayer();
    level.h.StepSeconds(2.5);
    EXPECT_FALSE(line.Alive());
    EXPECT_EQ(Lines().lineRendererList.size(), 1u) << "the erased line stays on the undo stack";
    EXPECT_EQ(Lines().RestrictPlayer(), budget) << "erasing gives no line back";
}

TEST_F(MovingBarTest, ACoatedBarLetsTheLineBeAndBallsStillRestOnIt) {
    bar->IsLineRemovaleActive(true);
    const engine::Handle<engine::GameObject> line = DrawCrossingLine();
    Ball& ball = DropBall(Colour::Red, {0.5f, 1, 0});
    level.h.StepSeconds(2.5);
    EXPECT_TRUE(line.Alive());
    EXPECT_GT(ball.transform().position().y, -0.2f) << "the ball rests on the line";
    bar->IsLineRemovaleActive(false);
    level.h.StepSeconds(5);
    EXPECT_FALSE(line.Alive()) << "uncoated, the bar erases it on its next pass";
}

TEST_F(MovingBarTest, UndoOfAnErasedLineSpendsOneAndGivesTheLineBack) {
    Lines().UndoUsageCount(2);
    const engine::Handle<engine::GameObject> line = DrawCrossingLine();
    const int budget = Lines().RestrictPlayer();
    level.h.StepSeconds(2.5);
    ASSERT_FALSE(line.Alive());
    Lines().UndoTheDrawnLine();
    level.h.Step();
    EXPECT_EQ(Lines().UndoUsageCount(), 1);
    EXPECT_EQ(Lines().RestrictPlayer(), budget + 1);
    EXPECT_TRUE(Lines().lineRendererList.empty());
}

// The stroke the bar runs into ends at once and costs nothing.
TEST_F(MovingBarTest, AStrokeInProgressThatTheBarMeetsIsCancelled) {
    const int budget = Lines().RestrictPlayer();
    level.h.TouchDownWorld({-2, 0});
    level.h.TouchMoveWorld({-1, 0});
    level.h.StepSeconds(2.5);
    EXPECT_FALSE(Lines().IsMousePressed());
    level.h.TouchMoveWorld({0, 0});
    level.h.TouchUpWorld({0, 0});
    EXPECT_TRUE(LineObjects(level).empty());
    EXPECT_TRUE(Lines().lineRendererList.empty());
    EXPECT_EQ(Lines().RestrictPlayer(), budget);
}

}  // namespace
}  // namespace huefall::test
