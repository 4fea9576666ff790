// How a bucket takes what enters it, and when the buckets decide the level.
#include <gtest/gtest.h>

#include "level/rules/BucketCount.h"
#include "level/rules/LevelGoal.h"

namespace huefall {
namespace {
using Outcome = BucketCount::Outcome;

// One row for the judging test. The arrival's four flags are positional, in the order the note
// above the table gives, and ballsLeft is what the bucket still needs before the ball enters.
struct JudgeCase {
    const char* name;
    BucketCount::Arrival arrival;
    int32_t ballsLeft;
    Outcome outcome;
};

// Arrival: of its colour, counted before, drawn line, negative-ball guard.
const JudgeCase kJudged[] = {
    {"its colour counts", {true, false, false, false}, 10, Outcome::Count},
    {"the last one counts", {true, false, false, true}, 1, Outcome::Count},
    {"a full bucket sends its colour away soon", {true, false, false, false}, 0, Outcome::RemoveSoon},
    {"a full bucket under the guard still waits for its colour", {true, false, false, true}, 0, Outcome::RemoveSoon},
    {"a ball counted before stays and does not count again", {true, true, false, false}, 5, Outcome::Stay},
    {"a ball counted before stays in a full bucket, even under the guard", {true, true, false, true}, 0, Outcome::Stay},
    {"another colour goes soon", {false, false, false, false}, 10, Outcome::RemoveSoon},
    {"another colour under the guard goes at once", {false, false, false, true}, 10, Outcome::RemoveAtOnce},
    {"a drawn line stays", {false, false, true, true}, 10, Outcome::Stay},
    {"a drawn line stays in a full bucket", {false, false, true, false}, 0, Outcome::Stay},
};

TEST(BucketCountTest, WhatEntersIsCountedKeptOrSentAway) {
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the name tells
    // which rule failed.
    for (const JudgeCase& c : kJudged) EXPECT_EQ(BucketCount::Judge(c.arrival, c.ballsLeft), c.outcome) << c.name;
}

TEST(BucketCountTest, ABallCountsByTheMultiplierNeverPastWhatIsLeftAndAtLeastOnce) {
    // The multiplier is first held to what is left and then raised to one if it is lower. With 5
    // and 3 left, three count; with -3 and 4 left, one does. The row with 2 and none left gives
    // one, so the lower bound wins when the two bounds conflict.
    const struct {
        int32_t multiplier, ballsLeft, counted;
    } cases[] = {{1, 10, 1}, {2, 10, 2}, {2, 1, 1}, {0, 10, 1}, {-3, 4, 1}, {5, 3, 3}, {2, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(BucketCount::Counted(c.multiplier, c.ballsLeft), c.counted) << c.multiplier << " with " << c.ballsLeft << " left";
    }
    // The argument is the number of balls still needed, not the number counted.
    EXPECT_FALSE(BucketCount::IsFilled(1));
    EXPECT_TRUE(BucketCount::IsFilled(0));
}

TEST(LevelGoalTest, TheLevelIsWonWhenNoBucketIsLeftToFillAndTheReferenceIsFull) {
    // Reference counts of 10 and 12 win where 9 does not, and zero or -1 buckets both mean none
    // left. Ten counted without a reference does not win. Running out of buckets looks at the
    // first number alone, so a row can be out of buckets and still not won.
    const struct {
        int32_t bucketsToFill;
        bool hasReference;
        int32_t referenceCounted;
        bool won, outOfBuckets;
    } cases[] = {
        {0, true, 10, true, true},   {-1, true, 12, true, true}, {1, true, 10, false, false},
        {0, true, 9, false, true},   {0, false, 10, false, true}, {2, false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bucketsToFill) + " left, reference " + std::to_string(c.referenceCounted));
        EXPECT_EQ(LevelGoal::IsWon(c.bucketsToFill, c.hasReference, c.referenceCounted), c.won);
        EXPECT_EQ(LevelGoal::IsOutOfBuckets(c.bucketsToFill), c.outOfBuckets);
    }
}

}  // namespace
}  // namespace huefall
