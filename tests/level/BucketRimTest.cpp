// What a bucket counts is a ball that went in: one that skims the rim and flies on is not
// counted, one that drops or rolls in over the rim is.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ObjectSteps.h"
#include "engine/Handle.h"
#include "level/Bucket.h"

namespace huefall::test {
namespace {

// Level 0:7 keeps buckets at their plain size: inside 1.2 wide, walls 0.08, rim 0.5 up.
constexpr engine::Vector2 kBucketAt{0, -3};
constexpr float kRim = kBucketAt.y + 0.5f;
constexpr float kOuterHalfWidth = 0.68f;

struct RimThrow {
    const char* name;
    engine::Vector2 from;
    engine::Vector2 velocity;
    bool goesIn;
};

void PrintTo(const RimThrow& t, std::ostream* os) { *os << t.name; }

class BucketRimTest : public ::testing::TestWithParam<RimThrow> {
protected:
    void SetUp() override {
        AddPiece(level, 0, 7, Piece(NonBoosterType::RedBucket, kBucketAt.x, kBucketAt.y));
        level.Open(0, 7);
        bucket = level.Screen().DialogBoxtobeShown.at(0).first.Get();
    }

    static bool Inside(const engine::GameObject& ball) {
        const engine::Vector3 p = ball.transform().position();
        return std::abs(p.x - kBucketAt.x) < kOuterHalfWidth && p.y < kRim && p.y > kBucketAt.y - 0.5f;
    }
    // Beside the bucket's right wall, below its rim: on its way down outside.
    static bool PastIt(const engine::GameObject& ball) {
        const engine::Vector3 p = ball.transform().position();
        return p.x > kBucketAt.x + kOuterHalfWidth && p.y < kRim;
    }

    LevelHarness level;
    Bucket* bucket = nullptr;
};

// A ball that went in is looked at once it has settled, one that flew on once it is on its way
// down beside the bucket (and before it leaves the play area).
TEST_P(BucketRimTest, CountsOnlyABallThatWentIn) {
    ASSERT_NE(bucket, nullptr);
    const RimThrow& t = GetParam();
    Ball& thrown = DropBall(Colour::Red, {t.from.x, t.from.y, 0});
    BodyOf(thrown).SetVelocity(t.velocity);
    engine::Handle<engine::GameObject> ball(&thrown.gameObject());
    if (t.goesIn) {
        level.h.StepSeconds(2);
    } else {
        level.h.StepUntil([&] { return !ball || PastIt(*ball); }, 1.5);
    }
    ASSERT_TRUE(ball.Alive());
    const engine::Vector3 at = ball->transform().position();
    EXPECT_EQ(Inside(*ball), t.goesIn) << "at " << at.x << ", " << at.y;
    EXPECT_EQ(PastIt(*ball), !t.goesIn) << "at " << at.x << ", " << at.y;
    EXPECT_EQ(bucket->reducedBall, t.goesIn ? 1 : 0);
    EXPECT_EQ(bucket->HasCollected(*ball), t.goesIn);
}

// A skimming ball leaves the left wall's top fast and meets the right wall's top corner: its
// edge dips below the rim, its centre never does.
INSTANTIATE_TEST_SUITE_P(Throws, BucketRimTest,
                         ::testing::Values(RimThrow{"SkimsTheRimAndFliesOn", {-0.64f, kRim + 0.2f}, {8, 0}, false},
                                           RimThrow{"SkimsTheRimFaster", {-0.64f, kRim + 0.16f}, {10, 0}, false},
                                           RimThrow{"DroppedIn", {0.2f, kRim + 1}, {0, 0}, true},
                                           RimThrow{"RollsInOverTheRim", {-0.64f, kRim + 0.16f}, {1, 0}, true},
                                           RimThrow{"HitsTheFarWallAndFallsIn", {-0.64f, kRim + 0.16f}, {6, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall::test
