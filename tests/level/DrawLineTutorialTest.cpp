// The first level teaches drawing: the first stroke makes the guide wait, the touch's end asks
// for a second line, and the second stroke ends the lesson for good.
#include <gtest/gtest.h>

#include "DrawLineSteps.h"
#include "data/GameConstants.h"
#include "engine/render/Animator.h"
#include "level/UIManager.h"

namespace huefall::test {
namespace {

using Mode = GameEnums::CheckStatus;

// Brings the first level to the moment where drawing is allowed and keeps the guide's animator at
// hand. The tests then send touches through the harness and read the lesson from three sides: the
// stage from RestrictPlayer, the guide's step from the animator, and the level record's
// InstructionMode.
class DrawLineTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is changed before Open, so the level already has its lesson pending when the
        // screen starts.
        Level& first = LevelAt(*level.catalogue, 0, 0);
        first.InstructionMode = Mode::Enable;
        first.InstructionType = GameEnums::InstructionType::FirstDrawLine;
        level.Open(0, 0);
        level.Screen().StartGame();
        level.h.StepSeconds(2.5);
        level.Screen().DisableInstruction();  // the tap on the guide
        level.h.StepSeconds(2.1);             // the guide switches the drawing back on
        // A fatal failure in SetUp keeps the test body from running, so the tests can use guide
        // without a null check.
        ASSERT_TRUE(level.Screen().isTimerRunning);
        ASSERT_TRUE(Lines().enabled());
        guide = Lines().userHelperText->animator.Get();
        ASSERT_NE(guide, nullptr);
    }

    int GuideStep() const { return guide->GetInteger(GameConstants::OpenSecondDrawInstruction); }
    Mode LessonMode() const { return LevelAt(*level.catalogue, 0, 0).InstructionMode; }

    LevelHarness level;
    // Borrowed from the helper text in the level's scene, not owned here.
    engine::Animator* guide = nullptr;
};

TEST_F(DrawLineTutorialTest, StagesFollowTheStrokes) {
    // The stage goes 0, 1, 2, 3: up on the first touch down, on its release, and on the second
    // touch down.
    EXPECT_EQ(Lines().RestrictPlayer(), 0);
    level.h.TouchDownWorld({-1, 0});
    EXPECT_EQ(Lines().RestrictPlayer(), 1);
    EXPECT_EQ(GuideStep(), 2) << "the guide waits while the first line is drawn";
    level.h.TouchMoveWorld({0, 0});
    level.h.TouchUpWorld({0, 0});
    EXPECT_EQ(Lines().RestrictPlayer(), 2);
    EXPECT_EQ(Lines().lineRendererList.size(), 1u) << "the first level has no budget: the stroke is a line";
    EXPECT_EQ(LessonMode(), Mode::Enable);

    // One second is well short of the five after which the guide asks for a second line, so this
    // stroke comes before that prompt.
    level.h.StepSeconds(1);
    level.h.TouchDownWorld({-1, 1});
    EXPECT_EQ(Lines().RestrictPlayer(), 3);
    EXPECT_EQ(LessonMode(), Mode::Disable) << "the lesson is over";
    EXPECT_FALSE(guide->gameObject().activeSelf());
    level.h.TouchMoveWorld({0, 1});
    level.h.TouchUpWorld({0, 1});

    // A third stroke still adds a line, making the list 3 long, but the stage stays at 3.
    level.h.TouchDownWorld({-1, 2});
    level.h.TouchMoveWorld({0, 2});
    level.h.TouchUpWorld({0, 2});
    EXPECT_EQ(Lines().RestrictPlayer(), 3) << "no stage after the last";
    EXPECT_EQ(Lines().lineRendererList.size(), 3u);
}

TEST_F(DrawLineTutorialTest, GuideAsksForASecondLineFiveSecondsAfterTheFirst) {
    Stroke(level, {{-1, 0}, {0, 0}});
    ASSERT_EQ(Lines().RestrictPlayer(), 2);
    // 4.9 s and then 0.2 s more make 5.1 s, so the two checks bracket the five-second mark with
    // 0.1 s to spare on either side.
    level.h.StepSeconds(4.9);
    EXPECT_EQ(GuideStep(), 2);
    level.h.StepSeconds(0.2);
    EXPECT_EQ(GuideStep(), 3) << "the guide asks for a second line";
}

// Level 0:9 waits with a different instruction type. Two strokes would end the first level's
// lesson, but here the stage must stay 0 and the mode Enable.
TEST(DrawLineTutorialOtherLevelsTest, StrokesOnOtherLevelsLeaveTheirPendingStepAlone) {
    LevelHarness level;
    Level& pending = LevelAt(*level.catalogue, 0, 9);
    pending.InstructionMode = Mode::Enable;
    pending.InstructionType = GameEnums::InstructionType::LineClearersInstruction;
    level.Open(0, 9);
    level.Screen().StartGame();
    level.h.StepSeconds(2.5);
    level.Screen().DisableInstruction();
    ASSERT_TRUE(level.Screen().isTimerRunning);
    DrawLine(level);
    DrawLine(level, 1);
    EXPECT_EQ(Lines().RestrictPlayer(), 0);
    EXPECT_EQ(pending.InstructionMode, Mode::Enable);
}

}  // namespace
}  // namespace huefall::test
