// Buckets on real physics: counting balls of their colour down from 10, and what they refuse.
#include <gtest/gtest.h>

#include <vector>

#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "flow/GameManager.h"
#include "level/Bucket.h"
#include "scenes/BallTemplates.h"
#include "support/LevelFixture.h"

namespace huefall::test {
namespace {

// Opens a level with one bucket in the middle and feeds it objects in two ways: real balls dropped
// from above, or bare tagged objects handed straight to ObjectEntered when the fall does not
// matter. The bucket compares an object's tag with its colour, counts a match down from 10, and
// has a ball it refuses removed two seconds later. The tests follow that through the bucket's own
// counts and label, the screen's totals, and handles that tell whether a ball still exists. The
// bucket pointer is set by OpenWithBucket, so that call has to come first in each test.
constexpr float kBucketY = -3;
// The ball's centre once it is inside the trigger: an open bucket's reaches a ball's radius under
// the rim (0.5 up), so the centre is at the rim; a filled one's reaches the rim.
constexpr float kInsideOpenY = kBucketY + 0.5f;
// Higher than the open bucket's line by the ball's radius of 0.15: at y = -2.35 the ball's lower
// edge touches the rim at y = -2.5.
constexpr float kInsideFilledY = kBucketY + 0.5f + 0.15f;

class BucketTest : public ::testing::Test {
protected:
    void OpenWithBucket(int episode = 0, int levelIndex = 7, NonBoosterType type = NonBoosterType::RedBucket) {
        Level& record = LevelAt(*level.catalogue, episode, levelIndex);
        // The piece and the spawn must be in the record before Open, which builds the level from
        // it.
        record.GameLayout->NonBoosters->push_back(Piece(type, 0, kBucketY));
        record.ItemsList->Spawnee->push_back(Spawn(Colour::Red, 0, 4));
        level.Open(episode, levelIndex);
        // A plain pointer that owns nothing and is valid while the level stays open. at(0) throws
        // if the level has registered no bucket.
        bucket = level.Screen().DialogBoxtobeShown.at(0).first.Get();
    }

    engine::GameObject* Drop(Colour colour, float x) {
        return engine::Instantiate(BallTemplate(colour), engine::Vector3{x, kBucketY + 1.6f, 0});
    }

    // Drops a ball and steps until the bucket has counted `count` balls.
    void DropCounted(int count) {
        // Spreads the balls over the bucket's width so they do not pile up in one column: counts
        // 1, 2 and 3 fall at x = 0, 0.35 and -0.35.
        const float xs[] = {-0.35f, 0.0f, 0.35f};
        Drop(Colour::Red, xs[count % 3]);
        // `count` is the total to reach, not the number of balls to drop: one ball falls per call.
        // A failed ASSERT ends this helper but not the test that called it.
        ASSERT_TRUE(level.h.StepUntil([&] { return bucket->reducedBall == count; }, 3.0)) << "ball " << count;
    }

    // Steps until the object is inside the bucket; returns the game time it got there.
    float StepUntilInside(engine::GameObject* ball) {
        // The handle lets the wait end if the ball is destroyed on the way, instead of reading the
        // position of a dead object.
        engine::Handle<engine::GameObject> watched(ball);
        // The trigger of a filled bucket reaches higher, so the moment of entry, from which the
        // two seconds run, depends on the bucket's state.
        const float insideY = bucket->IsFilled() ? kInsideFilledY : kInsideOpenY;
        EXPECT_TRUE(level.h.StepUntil([&] { return !watched || watched->transform().position().y < insideY; }, 3.0));
        return level.h.Time();
    }

    LevelHarness level;
    Bucket* bucket = nullptr;
};

TEST_F(BucketTest, CountsTenBallsThenIsFilledAndRemovesTheEleventhTwoSecondsLater) {
    OpenWithBucket();
    ASSERT_NE(bucket, nullptr);
    EXPECT_EQ(bucket->remainingVantor->text, "10");
    EXPECT_EQ(bucket->remainingVantor->sortingOrder, 4);
    engine::GameObject* effect = bucket->FilledEffect();
    EXPECT_FALSE(effect->GetComponent<engine::SpriteRenderer>()->enabled());
    // Starts at 1 because DropCounted takes the total to be reached. The tenth ball is the one
    // that fills the bucket.
    for (int i = 1; i <= 10; ++i) DropCounted(i);
    EXPECT_EQ(bucket->targetBall, 0);
    EXPECT_TRUE(bucket->IsFilled());
    EXPECT_TRUE(effect->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(effect->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(bucket->remainingVantor->gameObject().activeSelf());
    EXPECT_EQ(level.Screen().BucketToBeFilled, 0);
    EXPECT_EQ(level.Screen().StatusOf(*bucket), GameEnums::BucketStatus::Filled);
    EXPECT_EQ(level.Named("BucketFilledEffect").size(), 1u);
    EXPECT_EQ(bucket->ballCollectedInBucket.size(), 10u);

    engine::Handle<engine::GameObject> eleventh(Drop(Colour::Red, 0));
    const float entered = StepUntilInside(eleventh.Get());
    // Together with the check at 2.1 s this brackets the removal: the ball must still be there 1.9
    // s after it entered and be gone 0.2 s later.
    level.h.StepUntil([&] { return level.h.Time() >= entered + 1.9f; }, 3.0);
    EXPECT_TRUE(eleventh.Alive());
    level.h.StepUntil([&] { return level.h.Time() >= entered + 2.1f; }, 3.0);
    EXPECT_FALSE(eleventh.Alive());
    EXPECT_EQ(bucket->reducedBall, 10);
    for (const auto& counted : bucket->ballCollectedInBucket) EXPECT_TRUE(counted.Alive()) << "counted balls stay";
}

// A stream that goes on falling into a filled bucket heaps on its pile, above where an open
// bucket counts: the filled bucket takes each of those balls away all the same.
TEST_F(BucketTest, AFilledBucketTakesAwayAStreamThatHeapsOnItsPile) {
    OpenWithBucket();
    for (int i = 1; i <= 10; ++i) DropCounted(i);
    std::vector<engine::Handle<engine::GameObject>> extras;
    for (int i = 0; i < 8; ++i) {
        // Drops at x = -0.1, 0 and 0.1 in turn, a narrow stream that builds a heap on the pile.
        extras.emplace_back(Drop(Colour::Red, 0.1f * (i % 3) - 0.1f));
        // Much shorter than the two seconds before a removal, so several extra balls lie on the
        // pile at the same time.
        level.h.StepSeconds(0.35);
    }
    // Counted from the last drop, this covers its fall and the two seconds it may stay.
    level.h.StepSeconds(3);
    for (const auto& ball : extras) EXPECT_FALSE(ball.Alive()) << "a ball on the pile of the filled bucket stays";
    EXPECT_EQ(bucket->reducedBall, 10);
    for (const auto& counted : bucket->ballCollectedInBucket) EXPECT_TRUE(counted.Alive());
}

// The bar's score shows the balls counted of those the level wants: a wrong ball adds nothing,
// a ball under the double target adds two.
TEST_F(BucketTest, TheBarsScoreCountsTheBallsGatheredOfThoseWanted) {
    // One bucket of ten balls makes the "10" in "0/10". The value is set before the level opens.
    LevelAt(*level.catalogue, 0, 7).BucketCount = 1;
    OpenWithBucket();
    // A lambda, so each check reads the text on the bar afresh.
    auto score = [&] { return level.TextAt(level.Screen().topMenuIconBar, {1, 0}); };
    EXPECT_EQ(score(), "0/10");
    DropCounted(1);
    DropCounted(2);
    EXPECT_EQ(score(), "2/10");
    engine::Handle<engine::GameObject> wrong(Drop(Colour::Blue, 0));
    // Waiting until the wrong ball is gone covers both its entry and its removal, so the score is
    // checked after everything it could have changed.
    ASSERT_TRUE(level.h.StepUntil([&] { return !wrong.Alive(); }, 4.0));
    EXPECT_EQ(score(), "2/10");
    level.Screen().ScoreMultiplier = 2;
    // One ball takes the total from 2 to 4 under the multiplier. Waiting for 3 would time out,
    // because the count skips it.
    DropCounted(4);
    EXPECT_EQ(score(), "4/10");
    EXPECT_EQ(level.Screen().CurrentScore(), 4);
}

TEST_F(BucketTest, ABallOfTheWrongColourIsRemovedTwoSecondsAfterItEnters) {
    OpenWithBucket();
    engine::Handle<engine::GameObject> blue(Drop(Colour::Blue, 0));
    const float entered = StepUntilInside(blue.Get());
    level.h.StepUntil([&] { return level.h.Time() >= entered + 1.9f; }, 3.0);
    EXPECT_TRUE(blue.Alive());
    level.h.StepUntil([&] { return level.h.Time() >= entered + 2.1f; }, 3.0);
    EXPECT_FALSE(blue.Alive());
    EXPECT_EQ(bucket->reducedBall, 0);
    EXPECT_EQ(bucket->remainingVantor->text, "10");
}

// A counted ball jostled over the rim and back in is the bucket's: it counts once and stays,
// in an open bucket and in a filled one.
TEST_F(BucketTest, ABallCountedBeforeIsNotCountedAgainAndStays) {
    OpenWithBucket();
    std::vector<engine::Handle<engine::GameObject>> balls;
    for (int i = 0; i < Bucket::kBallsWanted; ++i) {
        engine::GameObject* ball = engine::CreateGameObject("Red");
        ball->tag = "Red";
        balls.emplace_back(ball);
        bucket->ObjectEntered(*ball);
        // The same ball enters twice in a row. For the first one the label must read 9, since a
        // double count would show 8.
        bucket->ObjectEntered(*ball);
        if (i == 0) {
            EXPECT_EQ(bucket->remainingVantor->text, "9");
        }
    }
    EXPECT_EQ(bucket->reducedBall, Bucket::kBallsWanted);
    EXPECT_TRUE(bucket->IsFilled());
    // The bucket is filled by now and would take away a ball it does not know. This one was
    // counted, so it has to outlast the two seconds.
    bucket->ObjectEntered(*balls.back());
    level.h.StepSeconds(2.1);
    for (const auto& ball : balls) EXPECT_TRUE(ball.Alive());
    EXPECT_EQ(bucket->reducedBall, Bucket::kBallsWanted);
}

TEST_F(BucketTest, ADrawnLineInTheTriggerStays) {
    OpenWithBucket();
    engine::GameObject* line = engine::CreateGameObject("Line");
    // The tag marks the object as a drawn line. Any other object that matches no colour could be
    // taken for a wrong ball and removed.
    line->tag = GameConstants::LineDrawTag;
    engine::Handle<engine::GameObject> watched(line);
    bucket->ObjectEntered(*line);
    level.h.StepSeconds(3);
    EXPECT_TRUE(watched.Alive());
}

TEST_F(BucketTest, ABucketWhoseObjectIsNotTaggedHiddenBucketIgnoresEveryContact) {
    OpenWithBucket();
    // Changed after the level has opened, so the bucket is complete in every other way and the tag
    // alone decides.
    bucket->gameObject().tag = "Untagged";
    engine::GameObject* ball = engine::CreateGameObject("Red");
    ball->tag = "Red";
    engine::Handle<engine::GameObject> watched(ball);
    bucket->ObjectEntered(*ball);
    // Past the two-second delay, so the test rules out a removal as well as a count.
    level.h.StepSeconds(2.5);
    EXPECT_EQ(bucket->reducedBall, 0);
    EXPECT_TRUE(watched.Alive());
}

TEST_F(BucketTest, AColourChangeRetagsCountedBallsAndKeepsTheCount) {
    OpenWithBucket();
    LevelAt(*level.catalogue, 0, 7).ItemsList->Spawnee->front() = Spawn(Colour::Green, 0, 4);
    // The level is already open, so the screen's own list of spawns is changed along with the
    // record. Green is then the colour the bucket should take.
    level.Screen().spawneeBall = {Spawn(Colour::Green, 0, 4)};
    for (int i = 1; i <= 3; ++i) DropCounted(i);
    // Arms the colour changer by hand, as a press on its button would, because the call below is
    // made without a tap.
    level.Screen().boosterEnabled = true;
    level.Screen().selectedBooster = GameConstants::BoosterColorChangers;
    // A part of the bucket is passed, not the bucket itself, just as a tap would hit a part. The
    // method has to find the bucket from there.
    engine::GameObject* walls = bucket->gameObject().GetChild(3);
    level.Screen().ChangetheBucketColour(*walls);
    EXPECT_EQ(bucket->filterObjectName, "Green");
    EXPECT_EQ(bucket->gameObject().tag, GameConstants::HiddenBucketTag);
    EXPECT_EQ(bucket->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, "bucket_basic_green");
    for (const auto& ball : bucket->ballCollectedInBucket) EXPECT_EQ(ball->tag, "Green");
    // The count and the target still add up to ten, 3 + 7, so the change of colour neither gives
    // nor takes progress.
    EXPECT_EQ(bucket->reducedBall, 3);
    EXPECT_EQ(bucket->targetBall, 7);
    EXPECT_FALSE(level.Screen().boosterEnabled);
    EXPECT_FALSE(level.Screen().selectedBooster.has_value());
    EXPECT_TRUE(level.Screen().IsResumePanelEnabled);
    EXPECT_EQ(Bucket::Instance(), bucket) << "reading the template made no bucket";
}

TEST_F(BucketTest, TheFillMeBubbleOpensTowardsTheMiddleForThreeSeconds) {
    OpenWithBucket();
    engine::GameObject* bubble = bucket->FillMeBubble();
    EXPECT_FALSE(bubble->activeSelf());
    bucket->StartCoroutine(bucket->ShowFillMeDialog());
    // Checked without a step in between: a coroutine runs up to its first wait as soon as it is
    // started.
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(bubble->GetComponent<engine::Animator>()->GetInteger(GameConstants::FilMeAnimation), 1);
    level.h.StepSeconds(3.05);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(bubble->GetComponent<engine::Animator>()->GetInteger(GameConstants::FilMeAnimation), 0);
    // Left of the middle, the bubble uses the other animation, 2 instead of the 1 it had at x = 0.
    // The 0 in between means closed.
    bucket->transform().SetPosition({-2, kBucketY, 0});
    bucket->StartCoroutine(bucket->ShowFillMeDialog());
    EXPECT_EQ(bubble->GetComponent<engine::Animator>()->GetInteger(GameConstants::FilMeAnimation), 2);
}

TEST_F(BucketTest, RunningOutOfBucketsToFillWithTheReferenceBucketShortIsALoss) {
    // With no buckets to fill while a real one stands there unfilled, the first step of play finds
    // the level at its end and short of its target.
    LevelAt(*level.catalogue, 0, 7).BucketCount = 0;
    OpenWithBucket();
    level.StartPlay();
    level.h.Step();
    GamePlayScreenManager& screen = level.Screen();
    EXPECT_FALSE(screen.isTimerRunning);
    EXPECT_TRUE(screen.lossPanel->activeSelf());
    EXPECT_EQ(FirebaseCustomAnalytics::Instance()->Logged().back().name, "failure_reason_1_Target_notReached_8");
}

TEST_F(BucketTest, TheFirstCountedBallOfTheFirstLevelEndsItsDrawingLesson) {
    Level& first = LevelAt(*level.catalogue, 0, 0);
    // The lesson is switched on in the record before the level opens, and the first counted ball
    // is expected to switch it off there.
    first.InstructionMode = GameEnums::CheckStatus::Enable;
    first.InstructionType = GameEnums::InstructionType::FirstDrawLine;
    OpenWithBucket(0, 0);
    engine::GameObject* guide = level.h.Find("Canvas/Guide", true);
    ASSERT_NE(guide, nullptr);
    // Shown by hand, so that finding it hidden afterwards can be put down to the counted ball.
    guide->SetActive(true);
    engine::GameObject* ball = engine::CreateGameObject("Red");
    ball->tag = "Red";
    bucket->ObjectEntered(*ball);
    EXPECT_FALSE(guide->activeSelf());
    EXPECT_EQ(first.InstructionMode, GameEnums::CheckStatus::Disable);
}

}  // namespace
}  // namespace huefall::test
