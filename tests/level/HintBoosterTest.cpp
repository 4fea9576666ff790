// The Hint booster in play: when it can be used, what it shows and what it costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Booster.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "level/DrawLineRenderer.h"
#include "level/HintStroke.h"
#include "replay/InputRecording.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

using Hints = GameEnums::HintsType;

// Level 0:8 with a bucket in a hint group beside a bar of the same group.
class HintBoosterTest : public ::testing::Test {
protected:
    // The extra pieces and the two hints go into the catalogue before Open, which builds the
    // screen and its hint group from them.
    void SetUp() override {
        auto& layout = *LevelAt(*level.catalogue, 0, 8).GameLayout->NonBoosters;
        layout.push_back(Piece(NonBoosterType::Bucket, 1.5f, -2, Hints::SecondList));
        layout.push_back(Piece(NonBoosterType::BackgroundMiddleBar, 1.5f, 1, Hints::SecondList));
        LevelAt(*level.catalogue, 0, 8).Boosters->Hints = 2;
        level.Open(0, 8);
        // Each object of the group gets an animator that starts switched off, so Blinking() has a
        // component to read and a hint has something to turn on.
        for (auto& [object, type] : Screen().resources.secondHintList) object->AddComponent<engine::Animator>()->SetEnabled(false);
    }
    GamePlayScreenManager& Screen() { return level.Screen(); }
    // Has the same name as the alias Hints; Hints::SecondList in SetUp still means the enum,
    // because lookup of a name before :: ignores functions.
    int Hints() { return Screen().currentLevelData->Boosters->Hints; }
    // Searched by name on each call and null while no hint line is shown, so the tests can watch
    // it appear and go.
    engine::GameObject* Ghost() { return level.h.Find(kHintGhostName); }
    engine::Button& Button() {
        return *GamePlayScreenManager::Child(Screen().topMenuIconBar, {GamePlayScreenManager::kHintButton})->GetComponent<engine::Button>();
    }
    std::string Count() { return level.TextAt(Screen().topMenuIconBar, {GamePlayScreenManager::kHintButton, 0, 0}); }
    // The start's own idle hint blinks the group for 3 s; a pressed hint is told from it after.
    void StartAndLetTheIdleHintEnd() {
        level.StartPlay();
        level.h.StepSeconds(3.1);
    }
    // True when the whole group blinks, and also for an empty group. Each object needs the
    // animator from SetUp, since it is dereferenced directly.
    bool Blinking() {
        for (auto& [object, type] : Screen().resources.secondHintList) {
            if (!object->GetComponent<engine::Animator>()->enabled()) return false;
        }
        return true;
    }

    LevelHarness level;
};

TEST_F(HintBoosterTest, OnTheOpeningPanelAHintIsNotSpent) {
    EXPECT_EQ(Count(), "2");
    EXPECT_TRUE(Button().interactable);
    // Calls the method directly: the button is interactable here, so the refusal has to come from
    // UseHint itself.
    Screen().UseHint();
    level.h.Step();
    EXPECT_EQ(Hints(), 2);
    EXPECT_EQ(Ghost(), nullptr);
}

TEST_F(HintBoosterTest, AHintShowsTheNextStrokeAndThePiecesForAWhileForOneHint) {
    StartAndLetTheIdleHintEnd();
    ASSERT_FALSE(Blinking());
    Screen().UseHint();
    level.h.Step();
    EXPECT_EQ(Hints(), 1);
    EXPECT_EQ(Count(), "1");
    EXPECT_TRUE(Blinking());
    ASSERT_NE(Ghost(), nullptr);
    const auto* line = Ghost()->GetComponent<engine::LineRenderer>();
    // No line has been drawn yet, so 0 asks for the first stroke of the recorded solution; the
    // ghost must match it in length and at both ends.
    const std::vector<engine::Vector2> stroke = HintStroke::After({0, 8}, 0);
    ASSERT_GE(stroke.size(), 2u);
    ASSERT_EQ(line->positionCount(), static_cast<int>(stroke.size()));
    EXPECT_EQ(line->GetPosition(0).xy(), stroke.front());
    EXPECT_EQ(line->GetPosition(line->positionCount() - 1).xy(), stroke.back());
    EXPECT_FALSE(Screen().HintUsable()) << "one hint at a time";
    Screen().UseHint();
    EXPECT_EQ(Hints(), 1) << "a press while a hint shows costs nothing";
    level.h.StepSeconds(4.1);
    EXPECT_EQ(Ghost(), nullptr);
    EXPECT_TRUE(Screen().HintUsable());
    Screen().UseHint();
    level.h.Step();
    EXPECT_EQ(Hints(), 0);
    EXPECT_FALSE(Button().interactable);
    // Lets the second hint run out first, so that the refusal below is due to the empty count and
    // not to a hint still showing.
    level.h.StepSeconds(4.1);
    Screen().UseHint();
    EXPECT_EQ(Hints(), 0) << "never below none";
}

TEST_F(HintBoosterTest, PausedOrEndedTheHintWaits) {
    level.StartPlay();
    Screen().ResumePanel(true);
    Screen().UseHint();
    EXPECT_EQ(Hints(), 2) << "paused";
    // Resumes before the loss, so the pause cannot be what blocks the second try.
    Screen().ResumePanel(false);
    Screen().LevelLoss(GameEnums::GameLoseReason::DueToTime);
    Screen().UseHint();
    EXPECT_EQ(Hints(), 2) << "ended";
}

InputRecording Events(std::initializer_list<RecordedEvent> events) {
    InputRecording recording;
    recording.events = events;
    return recording;
}
// Leaves space at its default, which Strokes reads as world points; the screen press below has to
// set it.
RecordedEvent At(RecordedEvent::Type type, float x, float y, bool ui = false) {
    RecordedEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.ui = ui;
    return e;
}

TEST(HintStrokeTest, StrokesAreTheDrawnLinesAlone) {
    using T = RecordedEvent::Type;
    RecordedEvent cancel;
    cancel.type = T::Cancel;
    RecordedEvent screenPress = At(T::Down, 100, 200);
    screenPress.space = RecordedEvent::Space::Screen;
    const InputRecording recording = Events({
        At(T::Down, 0, 1, true), At(T::Up, 0, 1),                   // a guide's tap
        At(T::Down, 1, 1), At(T::Up, 1, 1),                         // a tap on the play area draws nothing
        At(T::Down, -1, 2), At(T::Move, 0, 2), At(T::Up, 1, 2),    // the first line
        At(T::Down, 2, 2), At(T::Move, 2, 1), cancel,               // cut off by an obstacle
        screenPress,                                                // no world points
        At(T::Move, 5, 5),                                          // hovering
        At(T::Down, -2, -1), At(T::Move, -1, -1), At(T::Up, -1, -1),  // the second line
    });
    const auto strokes = HintStroke::Strokes(recording);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0], (std::vector<engine::Vector2>{{-1, 2}, {0, 2}, {1, 2}}));
    // The lifting point is added even when it equals the last move, hence (-1, -1) twice. The ui
    // press, the tap, the cancelled line, the screen press and the hover leave no stroke, so two
    // remain.
    EXPECT_EQ(strokes[1], (std::vector<engine::Vector2>{{-2, -1}, {-1, -1}, {-1, -1}}));
}

// After all of the solution's lines are drawn the last stays the hint; a level without a
// recorded solution has none.
TEST(HintStrokeTest, TheStrokeAfterTheLinesDrawnSoFar) {
    const auto strokes = HintStroke::Strokes(InputRecording::Load(InputRecording::SolutionFile({0, 3})));
    ASSERT_GE(strokes.size(), 1u);
    EXPECT_EQ(HintStroke::After({0, 3}, 0), strokes.front());
    // The count of drawn lines is held to the range of the list: 999 gives the last stroke and -5
    // the first.
    EXPECT_EQ(HintStroke::After({0, 3}, 999), strokes.back());
    EXPECT_EQ(HintStroke::After({0, 3}, -5), strokes.front());
    EXPECT_TRUE(HintStroke::After({9, 0}, 0).empty());
}

}  // namespace
}  // namespace huefall::test
