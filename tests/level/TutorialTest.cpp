// A pending tutorial step: the guide prepared at set-up, the start that waits for the tap on the
// guide, and the steps the guide plays.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "engine/Debug.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Ball.h"
#include "level/DrawLineRenderer.h"
#include "level/UIManager.h"
#include "support/LevelFixture.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall::test {
namespace {
using Type = GameEnums::InstructionType;
using Mode = GameEnums::CheckStatus;

class TutorialTest : public ::testing::Test {
protected:
    // The step is written into the record before Open, because the guide is prepared during
    // set-up. The single spawn record lets BallsDropped tell whether the level has really begun.
    GamePlayScreenManager& OpenPending(int episode, int index, Type type) {
        Level& record = LevelAt(*level.catalogue, episode, index);
        record.InstructionMode = Mode::Enable;
        record.InstructionType = type;
        record.ItemsList->Spawnee->push_back(Spawn(Colour::Basic, 0, 3));
        return level.Open(episode, index);
    }
    // The guide must be found while it is hidden too, since several tests read activeSelf() after
    // it has gone.
    engine::GameObject& Guide() { return level.h.Require("Canvas/Guide", true); }
    // Reaches the picture by child position, so moving children inside the guide breaks the tests
    // that use it.
    engine::Image& PictureSlot() { return *Guide().GetChild(3)->GetChild(1)->GetComponent<engine::Image>(); }
    bool BallsDropped() { return !level.h.engine().FindObjectsOfType<Ball>().empty(); }

    LevelHarness level;
};

TEST_F(TutorialTest, TheFirstLevelShowsTheGuideAndWaitsForItsTap) {
    GamePlayScreenManager& screen = OpenPending(0, 0, Type::FirstDrawLine);
    EXPECT_TRUE(Guide().GetComponent<engine::Button>()->enabled());
    EXPECT_EQ(PictureSlot().sprite, screen.objectSprite[0]);
    EXPECT_EQ(DrawLineRenderer::Instance()->userHelperText->instructionText->text,
              LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::FirstDrawLineText).value_or("?"));
    screen.StartGame();
    // Four seconds are well past the normal wait of two seconds and the first ball at 2.7 s, so a
    // level that is still idle is being held by the guide.
    level.h.StepSeconds(4);
    EXPECT_TRUE(Guide().activeSelf());
    EXPECT_FALSE(screen.isTimerRunning);
    EXPECT_FALSE(BallsDropped());

    level.h.PressButton("Canvas/Guide");
    EXPECT_TRUE(screen.isTimerRunning);
    // Once tapped, the button no longer answers, so a second tap cannot start the level again
    // while the lesson is playing.
    EXPECT_FALSE(Guide().GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(DrawLineRenderer::Instance()->enabled()) << "drawing waits for the lesson";
    // The lesson keeps drawing off for about two seconds after the tap, although the timer is
    // already running and balls fall meanwhile; the extra 0.05 s is margin.
    level.h.StepSeconds(2.05);
    EXPECT_TRUE(DrawLineRenderer::Instance()->enabled());
    EXPECT_TRUE(BallsDropped());
}

TEST_F(TutorialTest, AStepThatShowsNothingStillWaitsForTheTapAndStaysPending) {
    GamePlayScreenManager& screen = OpenPending(0, 7, Type::LineClearersInstruction);
    // The guide is fully transparent, yet it is active and still takes the tap that starts the
    // level.
    EXPECT_FLOAT_EQ(Guide().GetComponent<engine::Image>()->color.a, 0);
    screen.StartGame();
    level.h.StepSeconds(5);
    EXPECT_TRUE(Guide().activeSelf());
    EXPECT_TRUE(Guide().GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(screen.isTimerRunning);
    EXPECT_FALSE(BallsDropped());
    level.h.PressButton("Canvas/Guide");
    EXPECT_FALSE(Guide().activeSelf());
    EXPECT_TRUE(screen.isTimerRunning);
    // The first ball needs just the 0.7 s of one spawn interval here: the two-second wait has
    // already passed and does not run again after the tap.
    level.h.StepSeconds(0.75);
    EXPECT_TRUE(BallsDropped());
    // Enable means the step is still to be shown. A step that showed nothing must not count as
    // seen.
    EXPECT_EQ(screen.currentLevelData->InstructionMode, Mode::Enable);
}

TEST_F(TutorialTest, AStandardStepShowsItsPictureAndTextAndIsMarkedShownThreeSecondsLater) {
    GamePlayScreenManager& screen = OpenPending(0, 7, Type::GlueInstruction);
    screen.StartGame();
    // The step begins when the start wait of two seconds ends; the 0.05 s gives it a few frames to
    // put up its picture and text.
    level.h.StepSeconds(2.05);
    EXPECT_EQ(PictureSlot().sprite, screen.objectSprite[6]);
    EXPECT_EQ(DrawLineRenderer::Instance()->userHelperText->instructionText->text,
              LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::GlueInstructionText).value_or("?"));
    // Checked between the two waits on purpose: showing the picture does not yet mark the step as
    // shown, which happens three seconds later.
    EXPECT_EQ(screen.currentLevelData->InstructionMode, Mode::Enable);
    level.h.StepSeconds(3.05);
    EXPECT_EQ(Guide().GetComponent<engine::Animator>()->GetInteger(GameConstants::OpenSecondDrawInstruction), 13);
    EXPECT_EQ(screen.currentLevelData->InstructionMode, Mode::Disable);
}

TEST_F(TutorialTest, TheShieldStepShowsItsPictureAndIsMarkedShownFourSecondsLater) {
    GamePlayScreenManager& screen = OpenPending(0, 4, Type::ShieldInstruction);
    screen.StartGame();
    level.h.StepSeconds(2.05);
    // This step names its picture directly instead of taking it from objectSprite, so the order of
    // that list does not affect it.
    EXPECT_EQ(PictureSlot().sprite, "tutorial_shield");
    EXPECT_TRUE(Guide().activeSelf());
    level.h.StepSeconds(4.05);
    EXPECT_EQ(screen.currentLevelData->InstructionMode, Mode::Disable);
}

TEST_F(TutorialTest, TheUndoStepIsMarkedShownAtItsStart) {
    GamePlayScreenManager& screen = OpenPending(0, 7, Type::UndoInstruction);
    screen.StartGame();
    level.h.StepSeconds(2.05);
    // The same moment after the start at which the glue step above is still pending; this step is
    // marked before its picture has had time to be seen.
    EXPECT_EQ(screen.currentLevelData->InstructionMode, Mode::Disable);
    EXPECT_EQ(PictureSlot().sprite, screen.objectSprite[10]);
}

// With fewer pictures than the step needs, the step stops before it shows anything and stays
// pending; the tap on the guide still starts the level.
TEST_F(TutorialTest, AStepWhosePictureIsMissingStopsQuietlyAndStaysPending) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors list, so it must be taken out again before
    // the test returns.
    engine::Debug::SetSink([&](bool isError, const std::string& line) {
        if (isError) errors.push_back(line);
    });
    GamePlayScreenManager& screen = OpenPending(0, 7, Type::GlueInstruction);
    // Five pictures leave the indexes 0 to 4, while the glue step needs index 6. The cut comes
    // after Open, so set-up itself still has the full list.
    screen.objectSprite.resize(5);
    // Read before the start, as the step must stop before changing the text as well as the
    // picture.
    const std::string before = DrawLineRenderer::Instance()->userHelperText->instructionText->text;
    screen.StartGame();
    level.h.StepSeconds(6);
    engine::Debug::SetSink(nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(DrawLineRenderer::Instance()->userHelperText->instructionText->text, before);
    EXPECT_EQ(screen.currentLevelData->InstructionMode, Mode::Enable);
    EXPECT_FALSE(screen.isTimerRunning);
    level.h.PressButton("Canvas/Guide");
    EXPECT_TRUE(screen.isTimerRunning);
}

TEST_F(TutorialTest, Level25OfTheFirstEpisodeRunsAtOnceAndTheTapOnlyHidesTheGuide) {
    GamePlayScreenManager& screen = OpenPending(0, 24, Type::ColourChangerInstruction);
    engine::Image& image = *Guide().GetComponent<engine::Image>();
    // Here the guide is opaque and shows a level background, unlike the transparent guide of a
    // step without a picture.
    EXPECT_EQ(image.sprite, screen.resources.levelBackground[0]);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_TRUE(Guide().GetComponent<engine::Button>()->interactable);
    screen.StartGame();
    // The wait of 2 s plus the first spawn interval of 0.7 s, with a little margin: this level
    // does not wait for the tap.
    level.h.StepSeconds(2.75);
    EXPECT_TRUE(screen.isTimerRunning);
    EXPECT_TRUE(BallsDropped());
    // Shows the guide again whatever state the step left it in, so the tap has something to hide.
    Guide().SetActive(true);
    level.h.PressButton("Canvas/Guide");
    EXPECT_FALSE(Guide().activeSelf());
}

}  // namespace
}  // namespace huefall::test

namespace huefall::test {
namespace {

// Every step the guide knows plays through on a pending level without a failure or a crash.
TEST(TutorialEveryStepTest, EachInstructionTypePlaysWithoutFailing) {
    // The upper bound is a named type, so a type added after it is not covered until the bound is
    // moved.
    for (int value = 1; value <= static_cast<int>(Type::FirstdrawLineTwo); ++value) {
        SCOPED_TRACE("instruction type " + std::to_string(value));
        std::vector<std::string> errors;
        engine::Debug::SetSink([&](bool isError, const std::string& line) {
            if (isError) errors.push_back(line);
        });
        {
            // The level lives in an inner block, so it is torn down while the sink is still in
            // place and errors raised on the way out are collected too.
            LevelHarness level;
            Level& record = LevelAt(*level.catalogue, 0, 7);
            record.InstructionMode = Mode::Enable;
            record.InstructionType = static_cast<Type>(value);
            record.ItemsList->Spawnee->push_back(Spawn(Colour::Basic, 0, 3));
            level.Open(0, 7).StartGame();
            level.h.StepSeconds(10);
            if (auto* guide = level.h.Find("Canvas/Guide")) {
                auto* button = guide->GetComponent<engine::Button>();
                // The tap is made only when the button could take it, since after ten seconds some
                // steps have hidden the guide or switched its button off.
                if (button && button->interactable && button->enabled()) level.h.PressButton("Canvas/Guide");
            }
            level.h.StepSeconds(2);
        }
        engine::Debug::SetSink(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
}  // namespace huefall::test

namespace huefall::test {
namespace {

// The main screen's walk-through button answers again 1.5 s after a walk-through tap, and after
// the profile introduction; a guide without that button plays its steps all the same.
TEST(TutorialWalkThroughTest, TheWalkThroughButtonAnswersAgainAfterEachStep) {
    LevelHarness level;
    GamePlayScreenManager& screen = level.Open(0, 7);
    engine::GameObject* holder = engine::CreateGameObject("InstructionPanel");
    auto* button = holder->AddComponent<engine::Button>();
    // A copy of the level's guide, so giving it a button does not alter the original. The
    // coroutines below run on this object, which therefore has to outlive them.
    UIManager guide = *DrawLineRenderer::Instance()->userHelperText;
    guide.instructionPanelButton = button;

    // Switched off by hand, so finding it on later can only be the work of the coroutine.
    button->interactable = false;
    screen.StartCoroutine(guide.AnimationOnClick());
    // Together with the 0.2 s below this brackets the delay: still off at 1.4 s, on at 1.6 s. The
    // count goes up at the end of the delay as well, not at the tap.
    level.h.StepSeconds(1.4);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(guide.AnimationPlayedCount(), 0);
    level.h.StepSeconds(0.2);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(guide.AnimationPlayedCount(), 1);

    button->interactable = false;
    screen.StartCoroutine(guide.PlayInstructionAnimation(Type::ProfileIntroduction));
    // The profile introduction takes longer, with 2.5 s lying between this check at 2.4 s and the
    // next at 2.6 s.
    level.h.StepSeconds(2.4);
    EXPECT_FALSE(button->interactable);
    level.h.StepSeconds(0.2);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(guide.instructionText->text,
              LocalisationSystem::GetLocalisedValue(ButtonAndPanelText::EditnameShowingText).value_or("?"));

    UIManager bare = guide;
    bare.instructionPanelButton = {};
    screen.StartCoroutine(bare.AnimationOnClick());
    level.h.StepSeconds(1.6);
    // The copy was made after the first tap and brought its count of 1 along, so the second run
    // gives 2. The count must rise even when there is no button to switch on again.
    EXPECT_EQ(bare.AnimationPlayedCount(), 2);
}

}  // namespace
}  // namespace huefall::test
