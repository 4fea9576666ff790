// Strokes the play area does not take are shown: one drawn into an obstacle, and one drawn in the
// start wait before drawing is on, each leave a red mark where they were that blinks, fades and
// goes, with the "Refused" cue. Neither costs a line or opens the pause panel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DrawLineSteps.h"
#include "data/GameConstants.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "level/PlayFeel.h"
#include "level/StartCountdown.h"
#include "level/StrokeMark.h"
#include "services/AudioManager.h"

namespace huefall::test {
namespace {

using engine::Vector2;
namespace F = PlayFeel;

// The search by name runs again at each call, so the result describes the scene at that moment.
// Call it again after a step or a touch instead of keeping the vector.
std::vector<engine::GameObject*> Marks(const LevelHarness& level) { return level.Named("RefusedStroke"); }

// Gives an empty string when there is no audio manager or nothing has been requested yet, so a
// comparison with the cue fails instead of reading through null or taking back() of an empty list.
std::string LastSound() {
    AudioManager* audio = AudioManager::Instance();
    return audio && !audio->Requested().empty() ? audio->Requested().back().name : "";
}

// Steps the released mark to its end; returns the alphas it showed, one a frame.
std::vector<float> AlphasUntilGone(LevelHarness& level, StrokeMark& mark) {
    // The loop runs until the mark has been destroyed, so it has to look through a handle that
    // notices this; the plain reference would dangle after the last step.
    engine::Handle<StrokeMark> watched(&mark);
    std::vector<float> alphas;
    // At 60 frames a second the limit of 600 is ten seconds. A mark that never goes ends the loop
    // there, and the caller's length check then fails instead of the test hanging.
    while (watched && alphas.size() < 600) {
        alphas.push_back(watched->Alpha());
        level.h.Step();
    }
    return alphas;
}

// The name becomes the suffix of the test's name, so it has to be unique in the list and made of
// letters and digits.
struct ObstacleCase {
    const char* name;
    NonBoosterType type;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; failures then print the case's name instead of raw bytes.
void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class RefusedStrokeObstacleTest : public ::testing::TestWithParam<ObstacleCase> {
protected:
    void SetUp() override {
        // The obstacle goes into the record before Open builds the screen from it. It stands at x
        // = 1.5 on y = -2, the line the stroke follows.
        LevelAt(*level.catalogue, 1, 6).GameLayout->NonBoosters->push_back(Piece(GetParam().type, 1.5f, -2));
        level.Open(1, 6);
        level.StartPlay();
    }
    LevelHarness level;
};

TEST_P(RefusedStrokeObstacleTest, TheCancelledStrokeBlinksAndFadesWhereItWasAndCostsNothing) {
    level.h.TouchDownWorld({-2, -2});
    level.h.TouchMoveWorld({-1, -2});
    level.h.TouchMoveWorld({0, -2});
    // The finger goes from x = -2 to the obstacle's own position and is still down here, so the
    // mark found after the next step comes from the collision and not from lifting the finger.
    level.h.TouchMoveWorld({1.5f, -2});
    level.h.Step();
    // This has to be an ASSERT, because front() on the next line is undefined for an empty vector.
    ASSERT_EQ(Marks(level).size(), 1u);
    engine::GameObject& mark = *Marks(level).front();
    const auto points = mark.GetComponent<engine::LineRenderer>()->WorldPositions();
    // One point for the touch and one for each of the three moves make four; a greater number is
    // accepted too.
    ASSERT_GE(points.size(), 4u);
    EXPECT_EQ(points.front().xy(), (Vector2{-2, -2}));
    EXPECT_EQ(points.back().xy(), (Vector2{1.5f, -2}));
    EXPECT_EQ(mark.GetComponent<engine::Collider2D>(), nullptr) << "balls pass through the mark";
    EXPECT_EQ(LastSound(), GameConstants::RefusedSound);
    level.h.TouchUpWorld({1.5f, -2});
    EXPECT_TRUE(LineObjects(level).empty());
    EXPECT_TRUE(Lines().lineRendererList.empty());
    // Three is the untouched allowance: in the start tests below it falls to 2 once a line has
    // really been drawn.
    EXPECT_EQ(Lines().RestrictPlayer(), 3);
    EXPECT_FALSE(level.Screen().resumePanel->activeSelf());

    const std::vector<float> alphas = AlphasUntilGone(level, *mark.GetComponent<StrokeMark>());
    // The casts cut off fractions of a frame, which is one reason the length below is compared
    // with a tolerance of three frames.
    const size_t flashFrames = static_cast<size_t>(F::kRefusedStrokeFlashSeconds * 60);
    const size_t allFrames = static_cast<size_t>((F::kRefusedStrokeFlashSeconds + F::kRefusedStrokeFadeSeconds) * 60);
    EXPECT_NEAR(static_cast<double>(alphas.size()), static_cast<double>(allFrames), 3.0) << "gone once faded";
    int blinks = 0;
    // Counts the frames whose alpha is below that of the frame before. Alphas of 1, 1, 0.2, 0.2,
    // 1, 0.2 would give 2, so the sum equals the number of flashes as long as each drop takes a
    // single frame.
    for (size_t i = 1; i < flashFrames && i < alphas.size(); ++i) blinks += alphas[i] < alphas[i - 1];
    EXPECT_EQ(blinks, F::kRefusedStrokeFlashes);
    // Starts two frames late to step over the change from blinking to fading; from there the alpha
    // must fall strictly from frame to frame.
    for (size_t i = flashFrames + 2; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]) << "fading, frame " << i;
}

INSTANTIATE_TEST_SUITE_P(Obstacles, RefusedStrokeObstacleTest,
                         ::testing::Values(ObstacleCase{"CrossArm", NonBoosterType::BackgroundCrossBar},
                                           ObstacleCase{"Filter", NonBoosterType::RedFilter},
                                           ObstacleCase{"Bucket", NonBoosterType::Bucket}),
                         [](const auto& info) { return std::string(info.param.name); });

// Between the start press and the first second of play the number of seconds until drawing is
// on shows on the play area, and a stroke drawn meanwhile is refused where it was drawn.
class RefusedStrokeStartTest : public ::testing::Test {
protected:
    // Leaves the level one frame into the start wait of two seconds, so the tests begin with the
    // countdown showing and drawing still off.
    void SetUp() override {
        level.Open(1, 6);
        level.Screen().StartGame();
        level.h.Step();
    }
    StartCountdown& Countdown() const { return *level.Screen().startCountdown; }
    std::string CountdownText() const { return Countdown().gameObject().GetComponent<engine::TextMesh>()->text; }

    LevelHarness level;
};

TEST_F(RefusedStrokeStartTest, TheCountdownShowsTheSecondsUntilDrawingIsOn) {
    EXPECT_FALSE(level.Screen().shieldPanel->activeSelf()) << "the opening panel makes way for the countdown";
    EXPECT_TRUE(Countdown().gameObject().activeSelf());
    // The number is rounded up: one frame into the wait about 1.98 s are left and it reads 2;
    // after 1.1 s more about 0.88 s are left and it reads 1.
    EXPECT_EQ(CountdownText(), "2");
    level.h.StepSeconds(1.1);
    EXPECT_EQ(CountdownText(), "1");
    ASSERT_TRUE(level.h.StepUntil([&] { return level.Screen().isTimerRunning; }, 1.0));
    EXPECT_FALSE(level.Screen().IsStartWaiting());
    EXPECT_FALSE(Countdown().gameObject().activeSelf());
}

TEST_F(RefusedStrokeStartTest, AStrokeBeforeDrawingIsOnIsRefusedAndTheNextOneDraws) {
    level.h.TouchDownWorld({-2, 1});
    level.h.TouchMoveWorld({-1, 1});
    level.h.TouchMoveWorld({-1.05f, 1});  // closer than a tenth: no point
    level.h.TouchMoveWorld({0, 1});
    StrokeMark* held = Lines().RefusedStroke();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Held());
    // The touch, the move to x = -1 and the move to x = 0 count; the move to -1.05 lies 0.05 from
    // the point before it and is dropped.
    EXPECT_EQ(held->PointCount(), 3);
    EXPECT_TRUE(LineObjects(level).empty());
    level.h.TouchUpWorld({0, 1});
    // On release the line renderer lets go of the stroke, while the mark object stays in the scene
    // to blink and fade by itself.
    EXPECT_EQ(Lines().RefusedStroke(), nullptr);
    ASSERT_EQ(Marks(level).size(), 1u);
    EXPECT_FALSE(Marks(level).front()->GetComponent<StrokeMark>()->Held());
    EXPECT_EQ(LastSound(), GameConstants::RefusedSound);
    EXPECT_GT(Countdown().transform().localScale.x, 1.0f) << "the number jumps";
    EXPECT_FALSE(level.Screen().resumePanel->activeSelf());

    level.h.Tap({1, 2});
    // The one mark is still that of the first stroke, since no time is stepped between these
    // touches.
    EXPECT_EQ(Marks(level).size(), 1u) << "a tap leaves no mark";
    level.h.TouchDownWorld({1, -4.2f});  // below the band a stroke never starts
    level.h.TouchMoveWorld({2, -4.6f});
    level.h.TouchUpWorld({2, -4.6f});
    EXPECT_EQ(Marks(level).size(), 1u);

    ASSERT_TRUE(level.h.StepUntil([&] { return level.Screen().isTimerRunning; }, 2.0));
    EXPECT_TRUE(Marks(level).empty()) << "faded by the time drawing is on";
    DrawLine(level, 1);
    EXPECT_EQ(Lines().lineRendererList.size(), 1u);
    EXPECT_EQ(Lines().RestrictPlayer(), 2) << "only the drawn line counts";
}

TEST_F(RefusedStrokeStartTest, AStrokeHeldWhenDrawingComesOnIsRefusedAndTheFingerDrawsNothingMore) {
    // Leaves about half a second of the wait, so the finger is still down when drawing comes on.
    level.h.StepSeconds(1.5);
    level.h.TouchDownWorld({-2, 1});
    level.h.TouchMoveWorld({-1, 1});
    ASSERT_TRUE(level.h.StepUntil([&] { return level.Screen().isTimerRunning; }, 1.0));
    level.h.Step();
    EXPECT_EQ(Lines().RefusedStroke(), nullptr);
    ASSERT_EQ(Marks(level).size(), 1u);
    EXPECT_FALSE(Marks(level).front()->GetComponent<StrokeMark>()->Held());
    level.h.TouchMoveWorld({0, 1});
    level.h.TouchMoveWorld({1, 1});
    level.h.TouchUpWorld({1, 1});
    // Still the touch and the first move: once refused, the mark takes no more points, and the
    // same finger does not begin a line either.
    EXPECT_EQ(Marks(level).front()->GetComponent<StrokeMark>()->PointCount(), 2);
    EXPECT_TRUE(LineObjects(level).empty());
    EXPECT_EQ(Lines().RestrictPlayer(), 3);
    EXPECT_FALSE(level.Screen().resumePanel->activeSelf());
}

}  // namespace
}  // namespace huefall::test
