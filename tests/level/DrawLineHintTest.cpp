// The idle hint: after 15 s without a touch, the first unfilled bucket of a hint group makes
// its group blink for 3 s and asks to be filled; the idle time then starts again.
#include <gtest/gtest.h>

#include "DrawLineSteps.h"
#include <algorithm>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Bucket.h"

namespace huefall::test {
namespace {

using Hints = GameEnums::HintsType;

// Sets up one bucket outside the hint groups and one that shares a group with a bar, then reads
// the hint from the group's animators and the buckets' bubbles. The plain bucket is placed first,
// so the search has to pass it over. SetUp also starts play, so these tests begin with the first
// hint already showing.
class DrawLineHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenLevel();
        level.StartPlay();
    }

    // The pieces must enter the catalogue's layout before Open builds the screen from it. Their
    // order there gives the indices 0 and 1 used below. If a size check fails, the test body is
    // not run, so group[0] and group[1] are not read out of range.
    void OpenLevel() {
        auto& layout = *LevelAt(*level.catalogue, 0, 8).GameLayout->NonBoosters;
        layout.push_back(Piece(NonBoosterType::Bucket, -1.5f, -2, Hints::None));
        layout.push_back(Piece(NonBoosterType::Bucket, 1.5f, -2, Hints::SecondList));
        layout.push_back(Piece(NonBoosterType::BackgroundMiddleBar, 1.5f, 1, Hints::SecondList));
        level.Open(0, 8);
        GamePlayScreenManager& screen = level.Screen();
        ASSERT_EQ(screen.DialogBoxtobeShown.size(), 2u);
        unhinted = screen.DialogBoxtobeShown[0].first.Get();
        hinted = screen.DialogBoxtobeShown[1].first.Get();
        ASSERT_EQ(screen.resources.secondHintList.size(), 2u);
        // The group's pieces blink through their animators.
        for (auto& [object, type] : screen.resources.secondHintList) {
            // Added switched off, so an animator found enabled later was turned on by the hint.
            object->AddComponent<engine::Animator>()->SetEnabled(false);
            group.push_back(object->GetComponent<engine::Animator>());
        }
    }

    bool Blinking() const { return group[0]->enabled() && group[1]->enabled(); }
    // Not the opposite of Blinking: with one animator on and the other off both are false, so a
    // half-switched group fails either check.
    bool Still() const { return !group[0]->enabled() && !group[1]->enabled(); }

    LevelHarness level;
    Bucket* unhinted = nullptr;
    Bucket* hinted = nullptr;
    std::vector<engine::Animator*> group;
};

TEST_F(DrawLineHintTest, LevelStartHintsTheFirstBucketOfAHintGroup) {
    EXPECT_TRUE(Blinking());
    EXPECT_TRUE(hinted->FillMeBubble()->activeSelf());
    EXPECT_FALSE(unhinted->FillMeBubble()->activeSelf()) << "a bucket in no hint group is passed over";
    level.h.StepSeconds(3.05);
    EXPECT_TRUE(Still());
}

TEST_F(DrawLineHintTest, TheHintedPiecesFlashAndGetTheirOwnLookBack) {
    const float own = unhinted->gameObject().GetComponent<engine::SpriteRenderer>()->color.a;  // the same bucket, not hinted
    const engine::SpriteRenderer* picture = hinted->gameObject().GetComponent<engine::SpriteRenderer>();
    // Starting values that cannot pass by themselves: lowest has to fall and highest has to rise
    // to the full alpha.
    float lowest = own, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        level.h.Step();
        lowest = std::min(lowest, picture->color.a);
        highest = std::max(highest, picture->color.a);
    }
    EXPECT_LT(lowest, own * 0.5f) << "the hinted bucket does not flash";
    EXPECT_FLOAT_EQ(highest, own);
    // With the 60 frames above, about 1 s, this passes the 3 s of blinking.
    level.h.StepSeconds(2.1);
    EXPECT_TRUE(Still());
    EXPECT_FLOAT_EQ(picture->color.a, own);
}

TEST_F(DrawLineHintTest, FifteenIdleSecondsShowTheHintAgain) {
    level.h.StepSeconds(3.05);
    ASSERT_TRUE(Still());
    level.h.StepSeconds(11.8);  // 14.85 s idle
    EXPECT_TRUE(Still());
    // 3.05 + 11.8 + 0.2 = 15.05 s. The idle time counts from the start of the first hint, not from
    // its end.
    level.h.StepSeconds(0.2);
    EXPECT_TRUE(Blinking());
    EXPECT_TRUE(hinted->FillMeBubble()->activeSelf());
    EXPECT_LT(Lines().IdleTime(), 0.2f) << "a hint shown restarts the idle time";
}

TEST_F(DrawLineHintTest, HeldTouchKeepsTheIdleTimeAtZero) {
    level.h.StepSeconds(3.05);
    level.h.TouchDownWorld({0, -4.5f});
    level.h.StepSeconds(16);
    EXPECT_EQ(Lines().IdleTime(), 0.0f);
    EXPECT_TRUE(Still());
    level.h.TouchUpWorld({0, -4.5f});
}

TEST_F(DrawLineHintTest, FilledBucketsAreNotHintedAndTheIdleTimeRunsOn) {
    level.h.StepSeconds(3.05);
    level.Screen().SetStatus(*hinted, GameEnums::BucketStatus::Filled);
    // About 19 s idle in all. The only bucket in a hint group is filled, so nothing is shown and
    // nothing resets the time.
    level.h.StepSeconds(16);
    EXPECT_TRUE(Still());
    EXPECT_GT(Lines().IdleTime(), 15.0f) << "retried every frame until a hint is shown";
}

// The opening panel is up: the level does not run yet.
class DrawLineHintBeforePlayTest : public DrawLineHintTest {
protected:
    // Leaves out the base SetUp on purpose, since that would start play; the test calls StartPlay
    // itself.
    void SetUp() override { OpenLevel(); }
};

TEST_F(DrawLineHintBeforePlayTest, NoHintWhileTheLevelWaitsForItsStart) {
    level.h.StepSeconds(16);
    EXPECT_TRUE(Still());
    EXPECT_FALSE(hinted->FillMeBubble()->activeSelf()) << "the bubble would sit under the opening panel";
    EXPECT_EQ(Lines().IdleTime(), 0.0f);
    level.StartPlay();
    EXPECT_TRUE(Blinking()) << "the start still hints at once";
}

}  // namespace
}  // namespace huefall::test
