// The zone below the play area takes balls away, whatever they met before, before any bucket can
// count them; a level played without a line keeps only the balls still on their way down.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObjectSteps.h"
#include "engine/physics/CircleCollider2D.h"
#include "level/Bucket.h"

namespace huefall::test {
namespace {

TEST(BallRemovalTest, ABallFallingOutOfThePlayAreaIsRemoved) {
    LevelHarness level;
    level.Open(0, 7);
    Ball& ball = DropBall(Colour::Red, {0, -4.5f, 0});
    engine::Handle<engine::GameObject> handle(&ball.gameObject());
    ASSERT_TRUE(level.h.StepUntil([&] { return !handle.Alive(); }, 2.0)) << "the ball is still at y = " << handle->transform().position().y;
    EXPECT_EQ(level.Screen().BucketToBeFilled, 1) << "it counts nowhere";
}

// A zone met before still removes: removal is not a first-contact rule.
TEST(BallRemovalTest, AZoneMetBeforeStillRemoves) {
    LevelHarness level;
    level.Open(0, 7);
    engine::GameObject& zone = level.h.Require("PlayArea/BallDisableZone");
    Ball& ball = DropBall(Colour::Basic, {0, -4.5f, 0});
    ball.hitobjectname.emplace_back(&zone);
    engine::Handle<engine::GameObject> handle(&ball.gameObject());
    EXPECT_TRUE(level.h.StepUntil([&] { return !handle.Alive(); }, 2.0));
}

// A bucket of its colour below the zone never sees the ball: it is gone before.
TEST(BallRemovalTest, ABallTakenAwayCountsInNoBucketBelow) {
    LevelHarness level;
    AddPiece(level, 0, 7, Piece(NonBoosterType::RedBucket, 0, -8));
    level.Open(0, 7);
    Ball& ball = DropBall(Colour::Red, {0, -4.5f, 0});
    engine::Handle<engine::GameObject> handle(&ball.gameObject());
    level.h.StepSeconds(2);
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(Bucket::Instance()->targetBall, 10);
}

// The zone takes away any falling body, also one whose ball behaviour is switched off.
TEST(BallRemovalTest, TheZoneRemovesAFallingBodyWithoutAWorkingBall) {
    LevelHarness level;
    level.Open(0, 7);
    Ball& ball = DropBall(Colour::Blue, {0, -4.5f, 0});
    ball.SetEnabled(false);
    engine::GameObject* crate = engine::CreateGameObject("Crate");
    crate->transform().localPosition = {1, -4.5f, 0};
    crate->AddComponent<engine::Rigidbody2D>();
    crate->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    engine::Handle<engine::GameObject> first(&ball.gameObject()), second(crate);
    EXPECT_TRUE(level.h.StepUntil([&] { return !first.Alive() && !second.Alive(); }, 2.0));
}

// Spawning for 30 s with no line: only what fell in the last second and a half is still there,
// and nothing is below the zone.
TEST(BallRemovalTest, ALevelWithoutALineKeepsOnlyTheBallsOnTheirWayDown) {
    LevelHarness level;
    LevelAt(*level.catalogue, 0, 7).ItemsList->Spawnee->push_back(Spawn(Colour::Basic, 0, 3));
    level.Open(0, 7);
    level.StartPlay();
    level.h.StepSeconds(30);
    const auto balls = level.h.engine().FindObjectsOfType<Ball>();
    EXPECT_LE(balls.size(), 3u);
    for (Ball* b : balls) EXPECT_GT(b->transform().position().y, -7.0f);
}

}  // namespace
}  // namespace huefall::test
