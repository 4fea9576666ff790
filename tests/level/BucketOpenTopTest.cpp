// The whole bucket, its open inside too, is what a stroke runs into and what a tap finds: a
// stroke drawn down into the open top ends at once, costs nothing and leaves no line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DrawLineSteps.h"
#include "ObjectSteps.h"
#include "data/GameConstants.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "level/Bucket.h"

namespace huefall::test {
namespace {

struct OpenTopCase {
    const char* name;
    NonBoosterType type;
    int level;  // of episode 1; levels 0 to 4 have buckets half as large again
};

void PrintTo(const OpenTopCase& c, std::ostream* os) { *os << c.name; }

class BucketOpenTopTest : public ::testing::TestWithParam<OpenTopCase> {
protected:
    void SetUp() override {
        AddPiece(level, 1, GetParam().level, Piece(GetParam().type, 1.5f, -2));
        level.Open(1, GetParam().level);
        level.StartPlay();
    }
    LevelHarness level;
};

// Straight down the middle, clear of both walls, ending above the floor.
TEST_P(BucketOpenTopTest, AStrokeIntoTheOpenTopIsCancelled) {
    const int budget = Lines().RestrictPlayer();
    level.h.TouchDownWorld({1.5f, 0});
    level.h.TouchMoveWorld({1.5f, -0.8f});
    level.h.TouchMoveWorld({1.5f, -1.6f});
    level.h.TouchMoveWorld({1.5f, -2.1f});
    level.h.Step();
    EXPECT_FALSE(Lines().IsMousePressed());
    level.h.TouchUpWorld({1.5f, -2.1f});
    EXPECT_TRUE(LineObjects(level).empty());
    EXPECT_TRUE(Lines().lineRendererList.empty());
    EXPECT_EQ(Lines().RestrictPlayer(), budget);
}

// The colour changer's tap lands on the part tagged "Bucket" wherever it falls on the bucket.
TEST_P(BucketOpenTopTest, ATapAnywhereOnTheBucketFindsTheBucketPart) {
    for (engine::Vector2 at : {engine::Vector2{1.5f, -2}, engine::Vector2{1.5f, -1.6f}, engine::Vector2{1.2f, -2.3f}}) {
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint(at);
        ASSERT_NE(hit, nullptr) << at.x << ", " << at.y;
        EXPECT_EQ(hit->gameObject().tag, GameConstants::BucketTag) << at.x << ", " << at.y;
        EXPECT_NE(hit->gameObject().GetComponentInParent<Bucket>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Buckets, BucketOpenTopTest,
                         ::testing::Values(OpenTopCase{"Plain", NonBoosterType::Bucket, 6}, OpenTopCase{"Red", NonBoosterType::RedBucket, 6},
                                           OpenTopCase{"LargeBlue", NonBoosterType::BlueBucket, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Balls still fall into the bucket and are counted: the trigger over the bucket only marks it.
TEST(BucketOpenTopCountTest, ABallStillFallsInAndCounts) {
    LevelHarness level;
    AddPiece(level, 0, 7, Piece(NonBoosterType::RedBucket, 0, -2));
    level.Open(0, 7);
    DropBall(Colour::Red, {0, 0, 0});
    level.h.StepSeconds(1.5);
    EXPECT_EQ(Bucket::Instance()->targetBall, 9);
}

}  // namespace
}  // namespace huefall::test
