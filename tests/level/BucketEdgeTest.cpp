// A bucket against the side of the play area: balls that come in off the side wall jostle over
// the rim and back in; every ball the bucket counted is still in it at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ObjectSteps.h"
#include "level/Bucket.h"

namespace huefall::test {
namespace {

// Level 0:4 as the game packs it: a bucket half as large again, its outer wall 0.08 from the
// side of the play area.
constexpr engine::Vector2 kBucketAt{1.9f, -1.6f};
constexpr float kHalfWidth = 1.02f;
constexpr float kHalfHeight = 0.75f;

struct Throw {
    const char* name;
    engine::Vector2 from;
    engine::Vector2 velocity;
};

void PrintTo(const Throw& t, std::ostream* os) { *os << t.name; }

class BucketEdgeTest : public ::testing::TestWithParam<Throw> {
protected:
    void SetUp() override {
        AddPiece(level, 0, 4, Piece(NonBoosterType::BlueBucket, kBucketAt.x, kBucketAt.y));
        level.Open(0, 4);
        bucket = level.Screen().DialogBoxtobeShown.at(0).first.Get();
    }

    bool Inside(const engine::GameObject& ball) const {
        const engine::Vector3 p = ball.transform().position();
        return std::abs(p.x - kBucketAt.x) < kHalfWidth && std::abs(p.y - kBucketAt.y) < kHalfHeight;
    }

    LevelHarness level;
    Bucket* bucket = nullptr;
};

TEST_P(BucketEdgeTest, EveryBallItCountedStaysInIt) {
    ASSERT_NE(bucket, nullptr);
    for (int i = 0; i < Bucket::kBallsWanted; ++i) {
        Ball& ball = DropBall(Colour::Blue, {GetParam().from.x, GetParam().from.y, 0});
        BodyOf(ball).SetVelocity(GetParam().velocity);
        level.h.StepSeconds(0.6);
    }
    level.h.StepSeconds(4);
    EXPECT_EQ(bucket->reducedBall, Bucket::kBallsWanted);
    ASSERT_EQ(bucket->ballCollectedInBucket.size(), size_t(Bucket::kBallsWanted));
    int stayed = 0;
    for (const auto& counted : bucket->ballCollectedInBucket) stayed += counted.Alive() && Inside(*counted);
    EXPECT_EQ(stayed, Bucket::kBallsWanted);
}

INSTANTIATE_TEST_SUITE_P(Buckets, BucketEdgeTest,
                         ::testing::Values(Throw{"OffTheSideWall", {2.2f, 0.2f}, {3.0f, 0.0f}},
                                           Throw{"UpAgainstTheSideWall", {2.6f, -0.3f}, {1.5f, 1.0f}},
                                           Throw{"AcrossTheRimFromTheSide", {2.75f, -0.68f}, {-1.0f, 0.8f}},
                                           Throw{"FastFromTheMiddle", {1.0f, 0.5f}, {6.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huefall::test
