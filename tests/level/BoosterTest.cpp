// Boosters in play on real physics: the tap-to-place boosters (glue, bar coater, colour
// changer), the double target, the negative-ball guard, and the opening panel's shield and
// time-capsule toggles.
#include <gtest/gtest.h>

#include "DrawLineSteps.h"
#include "ObjectSteps.h"
#include "data/Booster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/Bucket.h"
#include "level/MovingRigidBar.h"

namespace huefall::test {
namespace {

// Each test writes booster counts and pieces into the catalogue's level record, opens the level
// through the harness, and then taps, presses buttons or calls the screen directly while stepping
// the game. The order matters: the record must be filled before Open, and most tests call
// StartPlay before they use a booster, while the shield and time-capsule toggles are pressed
// before it. After Open the tests read counts, the armed booster and the timer from the screen.
// The carry-over tests at the end use two level records and check what opening the second one does
// to both.
constexpr const char* kTopBar = "Canvas/TopMenuIconBar";
constexpr const char* kShieldButton = "Canvas/ShieldPanel/Content/Shield";
constexpr const char* kCapsuleButton = "Canvas/ShieldPanel/Content/TimeCapsule";
constexpr float kBucketY = -3;

// Episode 0, level 7 with one red bucket in the middle and red balls from above.
class BoosterTest : public ::testing::Test {
protected:
    Level& Record() { return LevelAt(*level.catalogue, 0, 7); }
    // Goes through the screen's current level data, so a level must be open. Before Open, set
    // counts through Record() instead.
    Booster& Counts() { return *level.Screen().currentLevelData->Boosters; }

    // Booster counts and any further pieces must be in the record before this is called, because
    // it opens the level as its last step.
    GamePlayScreenManager& OpenWithBucket() {
        AddPiece(level, 0, 7, Piece(NonBoosterType::RedBucket, 0, kBucketY));
        Record().ItemsList->Spawnee->push_back(Spawn(Colour::Red, 2, 4));
        return level.Open(0, 7);
    }

    // Takes the first bucket the screen has registered, so a test that uses it should place one
    // bucket. With none, at(0) throws.
    Bucket& TheBucket() { return *level.Screen().DialogBoxtobeShown.at(0).first; }

    // A ball dropped over the bucket; steps until it is in, its centre below the rim (or gone).
    engine::Handle<engine::GameObject> DropIn(Colour colour) {
        // Starts 1.6 above the bucket's centre, at y = -1.4, so the ball falls in under real
        // physics instead of being placed inside the trigger.
        engine::Handle<engine::GameObject> ball(&DropBall(colour, {0, kBucketY + 1.6f, 0}).gameObject());
        // The ball counts as in below y = -2.6. The test for a dead handle comes first because a
        // guarded ball can vanish during the fall, and its position must not be read then. EXPECT
        // is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(level.h.StepUntil([&] { return !ball || ball->transform().position().y < kBucketY + 0.4f; }, 3.0));
        return ball;
    }

    // Takes numbers from 4 to 8 and subtracts 4 to index kButtons: 7 gives "DoubleTarget" and 8
    // gives "DisableNegativeBalls". A number outside that range would read past the array.
    engine::GameObject& Working(int button) { return level.h.Require(std::string(kTopBar) + "/" + kButtons[button - 4] + "/Working", true); }
    bool Armed(const char* booster) {
        const GamePlayScreenManager& screen = level.Screen();
        // Both halves must hold. An empty selectedBooster compares unequal to every name, so it
        // needs no check of its own.
        return screen.boosterEnabled && screen.selectedBooster == std::string(booster);
    }

    // The order is part of the lookup in Working(), so a name moved or inserted here changes which
    // button a number means.
    static constexpr const char* kButtons[] = {"BarCoater", "ColourChanger", "Glue", "DoubleTarget", "DisableNegativeBalls"};
    LevelHarness level;
};

// Two boosters get counts and the other three are left at zero, so one pass over the table covers
// both kinds of button.
TEST_F(BoosterTest, TheTopBarShowsEachCountAndOnlyButtonsWithBoostersLeftAnswer) {
    Record().Boosters->BarCoaters = 2;
    Record().Boosters->DoubleTarget = 1;
    OpenWithBucket();
    const struct {
        const char* button;
        const char* text;
        bool interactable;
    } cases[] = {{"BarCoater", "2", true}, {"ColourChanger", "0", false}, {"Glue", "0", false},
                 {"DoubleTarget", "1", true}, {"DisableNegativeBalls", "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        engine::GameObject& button = level.h.Require(std::string(kTopBar) + "/" + c.button);
        EXPECT_EQ(level.TextAt(engine::Handle<engine::GameObject>(&button), {0, 0}), c.text);
        EXPECT_EQ(button.GetComponent<engine::Button>()->interactable, c.interactable);
    }
    // The harness refuses to press a button that is not interactable, and the exception is the
    // proof. The direct call after it checks that the screen's own method refuses as well, without
    // relying on the button.
    EXPECT_THROW(level.h.PressButton(std::string(kTopBar) + "/Glue"), std::runtime_error);
    level.Screen().ColourChanger();  // with none left, not from the button either
    EXPECT_FALSE(level.Screen().boosterEnabled);
    EXPECT_FALSE(level.Screen().IsResumePanelEnabled) << "the pause tap still works";
    EXPECT_EQ(Counts().ColorChangers, 0);
}

TEST_F(BoosterTest, GlueOnAStillFilterStaysArmedAndOnAMovingOneStopsItAndDisarms) {
    Record().Boosters->Glue = 1;
    AddPiece(level, 0, 7, Piece(NonBoosterType::RedFilter, -1.5f, 1));
    // The filter starts at y = 2 and travels down to y = -2 on the right, well apart from the
    // still filter on the left, so each tap can hit just one of them.
    AddPiece(level, 0, 7, MovingPiece(NonBoosterType::BlueFilter, 1.5f, 2, 1.5f, -2));
    level.Open(0, 7);
    level.StartPlay();
    level.h.PressButton(std::string(kTopBar) + "/Glue");
    EXPECT_TRUE(Armed("glue"));
    EXPECT_EQ(Counts().Glue, 0) << "the glue is taken when armed";
    EXPECT_FALSE(level.h.Require(std::string(kTopBar) + "/Glue").GetComponent<engine::Button>()->interactable);

    // The glue stays armed although its count is already 0, so a tap on the wrong target does not
    // cost the player the booster.
    level.h.Tap({-1.5f, 1});
    EXPECT_TRUE(Armed("glue")) << "a filter that does not move is no target";

    engine::GameObject& moving = Only(level, "Filter_blue");
    // Gives the filter time to leave its start. The check below wants it more than 0.1 under y =
    // 2, since a filter that had not moved yet would make the later standstill prove nothing.
    level.h.StepSeconds(0.6);
    // Read right before the tap, with no step between, so that the tap lands on the filter where
    // it is now.
    const engine::Vector2 at = moving.transform().position().xy();
    ASSERT_LT(at.y, 1.9f) << "the filter moves before it is glued";
    level.h.Tap(at);
    EXPECT_FALSE(level.Screen().boosterEnabled);
    EXPECT_FALSE(level.Screen().selectedBooster.has_value());
    EXPECT_TRUE(level.Screen().IsResumePanelEnabled) << "the placing tap opens no pause panel";
    const engine::Vector3 stopped = moving.transform().position();
    // Three seconds serve two checks: a filter still moving would have left its place, and the 2.5
    // s hold on the pause tap has run out.
    level.h.StepSeconds(3);
    EXPECT_EQ(moving.transform().position(), stopped) << "the glued filter stays where it was";
    EXPECT_FALSE(level.Screen().IsResumePanelEnabled) << "released 2.5 s after the tap";
}

TEST_F(BoosterTest, BarCoaterOnABucketDoesNothingAndOnAMovingBarCoatsIt) {
    Record().Boosters->BarCoaters = 1;
    AddPiece(level, 0, 7, Piece(NonBoosterType::RedBucket, 1.5f, kBucketY));
    // The bar runs between y = 1.5 and y = -1.5 at x = -1.5, and the stroke drawn later lies
    // across that path.
    AddPiece(level, 0, 7, MovingPiece(NonBoosterType::MovingRigidBar, -1.5f, 1.5f, -1.5f, -1.5f));
    Record().ItemsList->Spawnee->push_back(Spawn(Colour::Red, 2, 4));
    level.Open(0, 7);
    level.StartPlay();
    level.Screen().BarCoater();
    EXPECT_TRUE(Armed("barcoaters"));
    EXPECT_EQ(Counts().BarCoaters, 0);

    // The bucket is the wrong target here, so the coater must stay armed for the tap on the bar
    // that follows.
    level.h.Tap({1.5f, kBucketY});
    EXPECT_TRUE(Armed("barcoaters"));

    engine::GameObject& bar = Only(level, "MovingBar");
    // Kept from before the tap, so the test can ask for a changed colour without fixing which
    // colour a coated bar has.
    const engine::Color uncoated = bar.GetComponent<engine::SpriteRenderer>()->color;
    level.h.Tap(bar.transform().position().xy());
    EXPECT_FALSE(level.Screen().boosterEnabled);
    EXPECT_TRUE(bar.GetComponent<MovingRigidBar>()->IsLineRemovaleActive());
    EXPECT_NE(bar.GetComponent<engine::SpriteRenderer>()->color, uncoated) << "a coated bar looks coated";

    // Drawn at y = -0.2 from x = -2 to x = 1, it crosses the bar's column at x = -1.5, so the
    // moving bar has to meet the line.
    Stroke(level, {{-2, -0.2f}, {-1, -0.2f}, {0, -0.2f}, {1, -0.2f}});
    // A copy of the handle is held, so the check after the wait asks about this very line,
    // whatever the list holds by then.
    const engine::Handle<engine::GameObject> line = Lines().lineRendererList.back();
    level.h.StepSeconds(5.5);
    EXPECT_TRUE(line.Alive()) << "a coated bar no longer erases lines";
}

TEST_F(BoosterTest, TheColourChangerWaitsForABucketAndReskinsIt) {
    Record().Boosters->ColorChangers = 1;
    AddPiece(level, 0, 7, Piece(NonBoosterType::BlueBucket, 0, kBucketY));
    AddPiece(level, 0, 7, Piece(NonBoosterType::RedFilter, -1.5f, 1));
    // Red is the colour this level spawns, and it is the colour the blue bucket is expected to
    // take at the end.
    Record().ItemsList->Spawnee->push_back(Spawn(Colour::Red, 2, 4));
    level.Open(0, 7);
    level.StartPlay();
    level.Screen().ColourChanger();
    level.h.Tap({-1.5f, 1});
    EXPECT_TRUE(Armed("colourChangers")) << "a filter is no bucket";
    engine::GameObject& guide = level.h.Require("Canvas/Guide", true);
    guide.SetActive(true);
    level.h.Step();  // the guide takes its place clear of the bucket; here it is put over it
    // The anchored position is in canvas units, here 80 to a world unit: -3 * 80 = -240 lays the
    // guide over the bucket.
    engine::RectTransform::Of(guide).anchoredPosition = {0, kBucketY * 80};
    level.h.Tap({0, kBucketY});
    EXPECT_TRUE(Armed("colourChangers")) << "a tap on the guide over the bucket is the guide's";
    // With the guide gone, the same tap at the same place reaches the bucket, which shows that the
    // guide alone held it back.
    guide.SetActive(false);
    level.h.Tap({0, kBucketY});
    EXPECT_FALSE(level.Screen().boosterEnabled);
    EXPECT_EQ(TheBucket().filterObjectName, "Red");
}

TEST_F(BoosterTest, TheDoubleTargetCountsEachBallTwiceForTenSeconds) {
    Record().Boosters->DoubleTarget = 1;
    OpenWithBucket();
    level.StartPlay();
    level.h.PressButton(std::string(kTopBar) + "/DoubleTarget");
    GamePlayScreenManager& screen = level.Screen();
    EXPECT_EQ(screen.ScoreMultiplier, 2);
    EXPECT_EQ(Counts().DoubleTarget, 0);
    EXPECT_TRUE(Working(7).activeSelf());

    DropIn(Colour::Red);
    // One ball takes two off the target, 10 - 2 = 8, and adds two to the balls gathered. The label
    // follows the target.
    EXPECT_EQ(TheBucket().targetBall, 8);
    EXPECT_EQ(TheBucket().reducedBall, 2);
    EXPECT_EQ(TheBucket().remainingVantor->text, "8");

    // Forces the odd case: with 1 left, a ball worth two must bring the target to 0 and not to -1,
    // and the gathered count rises by one, from 2 to 3.
    TheBucket().targetBall = 1;  // one short of full: the second count is not taken
    const int before = TheBucket().reducedBall;
    DropIn(Colour::Red);
    EXPECT_EQ(TheBucket().targetBall, 0);
    EXPECT_EQ(TheBucket().reducedBall, before + 1);

    // The limit of 11 s is only an upper bound, since part of the ten seconds has gone by while
    // the balls fell. The next test pins the exact length.
    ASSERT_TRUE(level.h.StepUntil([&] { return screen.ScoreMultiplier == 1; }, 11));
    EXPECT_FALSE(Working(7).activeSelf());
}

TEST_F(BoosterTest, TheDoubleTargetResetsExactlyTenSecondsLater) {
    Record().Boosters->DoubleTarget = 1;
    OpenWithBucket();
    level.StartPlay();
    // Called directly and followed at once by the wait, so the checks at 9.9 s and 10.1 s bracket
    // the end of the ten seconds.
    level.Screen().DoubleTargetPoint();
    level.h.StepSeconds(9.9);
    EXPECT_EQ(level.Screen().ScoreMultiplier, 2);
    level.h.StepSeconds(0.2);
    EXPECT_EQ(level.Screen().ScoreMultiplier, 1);
}

TEST_F(BoosterTest, UnderTheGuardAWrongBallGoesAtOnceInsteadOfTwoSecondsLater) {
    Record().Boosters->DisableNegativeBall = 1;
    OpenWithBucket();
    level.StartPlay();
    const engine::Handle<engine::GameObject> unguarded = DropIn(Colour::Blue);
    level.h.StepSeconds(1);
    // Alive() is asked first because DestroyRequested() goes through the handle and needs a living
    // object. Together they show that the ball is neither gone nor already marked to go.
    EXPECT_TRUE(unguarded.Alive() && !unguarded->DestroyRequested()) << "without the guard it stays 2 s";

    level.h.PressButton(std::string(kTopBar) + "/DisableNegativeBalls");
    EXPECT_TRUE(level.Screen().IsNegativeScoreEnabled);
    EXPECT_EQ(Counts().DisableNegativeBall, 0);
    EXPECT_TRUE(Working(8).activeSelf());
    const engine::Handle<engine::GameObject> guarded = DropIn(Colour::Blue);
    // Two steps, not two seconds, are allowed here, which is what tells immediate removal from the
    // delayed one above.
    level.h.Step(2);
    EXPECT_FALSE(guarded.Alive());
    EXPECT_EQ(TheBucket().targetBall, 10);

    DropIn(Colour::Red);
    EXPECT_EQ(TheBucket().targetBall, 9) << "balls of the bucket's colour still count";
    // Longer than the ten seconds of the double target, so a guard that ended on the same kind of
    // timer would be caught.
    level.h.StepSeconds(11);
    EXPECT_TRUE(level.Screen().IsNegativeScoreEnabled) << "the guard lasts for the rest of the level";
}

TEST_F(BoosterTest, ATimeCapsuleTakenAndGivenBackLeavesThreeMinutes) {
    Record().Boosters->TimeCapsules = 1;
    OpenWithBucket();
    GamePlayScreenManager& screen = level.Screen();
    engine::GameObject& tick = level.h.Require(std::string(kCapsuleButton) + "/Toggle/Tick", true);
    EXPECT_EQ(level.TextAt(screen.shieldPanel, {0, 1, 0}), "1");

    level.h.PressButton(kCapsuleButton);
    // A capsule is worth 30 s: the clock goes from 180 to 210, and the second press takes the same
    // 30 s off again and returns the capsule.
    EXPECT_FLOAT_EQ(screen.timeRemaining, 210);
    EXPECT_EQ(Counts().TimeCapsules, 0);
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_EQ(level.TextAt(screen.shieldPanel, {0, 1, 0}), "0");

    level.h.PressButton(kCapsuleButton);
    EXPECT_FLOAT_EQ(screen.timeRemaining, 180);
    EXPECT_EQ(Counts().TimeCapsules, 1);
    EXPECT_FALSE(tick.activeSelf());

    // The third press takes the capsule once more, to show that the toggle still works after a
    // return and that the time carries into play. The bound of 209 leaves room for a clock that
    // has begun to run.
    level.h.PressButton(kCapsuleButton);
    level.StartPlay();
    EXPECT_GT(screen.timeRemaining, 209);
}

TEST_F(BoosterTest, AShieldTogglesItsCountAndWithNoneLeftTakesNothing) {
    OpenWithBucket();
    GamePlayScreenManager& screen = level.Screen();
    // With a count of 0 the press must change nothing, and above all must not take the count to
    // -1.
    level.h.PressButton(kShieldButton);
    EXPECT_FALSE(screen.IsShieldTaken());
    EXPECT_EQ(Counts().Shields, 0);

    // Changed on the open level's own counts, so the next press finds two shields without opening
    // the level again.
    Counts().Shields = 2;
    level.h.PressButton(kShieldButton);
    EXPECT_TRUE(screen.IsShieldTaken());
    EXPECT_EQ(Counts().Shields, 1);
    EXPECT_EQ(level.TextAt(screen.shieldPanel, {0, 0, 0}), "1");
    EXPECT_TRUE(level.h.Require(std::string(kTopBar) + "/Shield", true).activeSelf());
    level.h.PressButton(kShieldButton);
    EXPECT_FALSE(screen.IsShieldTaken());
    EXPECT_EQ(Counts().Shields, 2);
    EXPECT_FALSE(level.h.Require(std::string(kTopBar) + "/Shield", true).activeSelf());
}

TEST_F(BoosterTest, ATakenShieldSavesTheLevelOnceWhenTimeRunsOut) {
    Record().Boosters->Shields = 1;
    OpenWithBucket();
    GamePlayScreenManager& screen = level.Screen();
    EXPECT_EQ(level.TextAt(screen.shieldPanel, {0, 0, 0}), "1") << "set-up shows the count";
    level.h.PressButton(kShieldButton);
    level.StartPlay();
    engine::GameObject& marker = level.h.Require(std::string(kTopBar) + "/Shield", true);
    EXPECT_TRUE(marker.activeSelf());

    // The clock runs out 0.1 s into the half second. The shield then gives 15 s, of which the
    // other 0.4 s is used up, so about 14.6 s are left.
    screen.timeRemaining = 0.1f;
    level.h.StepSeconds(0.5);
    EXPECT_FALSE(screen.LossPanel()->activeSelf());
    EXPECT_TRUE(screen.isTimerRunning);
    EXPECT_NEAR(screen.timeRemaining, 15 - 0.4f, 0.1f);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(Counts().Shields, 0) << "the shield is spent";

    // The same end of time again, now with the shield spent and its count at 0, has to lose the
    // level.
    screen.timeRemaining = 0.1f;
    level.h.StepSeconds(0.5);
    EXPECT_TRUE(screen.LossPanel()->activeSelf()) << "a spent shield saves no more";
}

// The counterpart of the test above: a shield is owned but not taken on the opening panel, so it
// does not help and its count stays at 1.
TEST_F(BoosterTest, WithoutAShieldTheLevelIsLostOnTime) {
    Record().Boosters->Shields = 1;
    OpenWithBucket();
    level.StartPlay();
    level.Screen().timeRemaining = 0.1f;
    level.h.StepSeconds(0.5);
    EXPECT_TRUE(level.Screen().LossPanel()->activeSelf());
    EXPECT_EQ(Counts().Shields, 1);
}

// The carry-over: the level the player came from hands its counts on and is passed on.
struct CarryCase {
    const char* name;
    Status sourceStatus;
    // Index within episode 0. The level opened is 8, so 7 is the one right before it, while 39
    // shows that the source need not be the neighbour.
    int sourceLevel;
    int32_t trophiesAfter;  // the source's 5 trophies come only from a won level
    Status episodeAfter;
};

class BoosterCarryTest : public ::testing::TestWithParam<CarryCase> {};

TEST_P(BoosterCarryTest, TheNextLevelGetsThePreviousCountsOnTopOfItsOwn) {
    const CarryCase& c = GetParam();
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 0).LevelStatus = Status::Completed;
    level.catalogue->EpisodeList->at(0)->EpisodeStatus = Status::Inprogress;
    Level& source = LevelAt(*level.catalogue, 0, c.sourceLevel);
    source.LevelStatus = c.sourceStatus;
    *source.Boosters = Booster{};
    // Each count differs from zero for a reason: glue exists on both sides and must add up,
    // shields and undo exist on this side alone, and hints must stay behind.
    source.Boosters->Glue = 2;
    source.Boosters->Shields = 1;
    source.Boosters->Trophies = 5;
    source.Boosters->Undo = 3;
    source.Boosters->Hints = 4;
    Level& next = LevelAt(*level.catalogue, 0, 8);
    next.LevelStatus = Status::Unlocked;
    next.Boosters->Glue = 1;
    next.Boosters->TimeCapsules = 1;

    // Opening the level is what triggers the carry-over, so both records must be complete by now.
    GamePlayScreenManager& screen = level.Open(0, 8);
    const Booster& counts = *screen.currentLevelData->Boosters;
    // 2 from the source and 1 of its own. A result of 2 would mean that the level's own count was
    // overwritten.
    EXPECT_EQ(counts.Glue, 3);
    EXPECT_EQ(counts.Shields, 1);
    EXPECT_EQ(counts.Undo, 3);
    EXPECT_EQ(counts.TimeCapsules, 1);
    EXPECT_EQ(counts.Trophies, c.trophiesAfter);
    EXPECT_EQ(counts.Hints, 0) << "hints are never carried";
    EXPECT_EQ(counts.BoosterUpdated, GameEnums::BoosterUpdated::Updated);
    // Holds in every case, also for a source that was still in progress, so the same level does
    // not stay open as a source.
    EXPECT_EQ(source.LevelStatus, Status::Completed);
    EXPECT_EQ(level.catalogue->EpisodeList->at(0)->EpisodeStatus, c.episodeAfter);
    EXPECT_EQ(level.TextAt(screen.topMenuIconBar, {6, 0, 0}), "3");
    EXPECT_EQ(level.TextAt(screen.shieldPanel, {0, 0, 0}), "1");
}

// The first two cases differ in the source's status alone, which isolates the trophies. The third
// changes the level to 39 and with it the episode's status at the end.
INSTANTIATE_TEST_SUITE_P(Sources, BoosterCarryTest,
                         ::testing::Values(CarryCase{"WonLevel", Status::Active, 7, 5, Status::Inprogress},
                                           CarryCase{"LevelInProgress", Status::Inprogress, 7, 0, Status::Inprogress},
                                           CarryCase{"WonLastLevel", Status::Active, 39, 5, Status::Completed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoosterCarryOnceTest, ALevelAlreadyCarriedOverGetsNothingMore) {
    LevelHarness level;
    level.catalogue->EpisodeList->at(0)->EpisodeStatus = Status::Inprogress;
    Level& source = LevelAt(*level.catalogue, 0, 7);
    source.LevelStatus = Status::Active;
    source.Boosters->Glue = 2;
    Level& next = LevelAt(*level.catalogue, 0, 8);
    next.LevelStatus = Status::Inprogress;
    // This mark is what should stop a second carry-over. Without it the glue would become 3, and
    // the source, here still Active, would be marked Completed.
    next.Boosters->BoosterUpdated = GameEnums::BoosterUpdated::Updated;
    next.Boosters->Glue = 1;
    level.Open(0, 8);
    EXPECT_EQ(next.Boosters->Glue, 1);
    EXPECT_EQ(source.LevelStatus, Status::Active);
}

}  // namespace
}  // namespace huefall::test
