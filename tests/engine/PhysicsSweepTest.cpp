// Fast bodies are swept against still shapes after each step, so they cannot pass through thin
// ones; slow bodies and bodies already touching a shape are left to the contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/EngineHarness.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

struct SweepCase {
    const char* name;
    PhysicsSettings settings;
    bool holds;  // whether the thin line stops the ball
};

class PhysicsSweep : public ::testing::TestWithParam<SweepCase> {};

// A small ball at 80 m/s moves 1.3 m a step, many times its own size and the line's thickness.
TEST_P(PhysicsSweep, FastSmallBallAgainstAThinLine) {
    EngineHarness h;
    Physics2D::SetSettings(GetParam().settings);
    MakeEdge("line", {{-3, -4}, {0, -4.2f}, {3, -4}});
    GameObject* ball = MakeBall("ball", {0.4f, 4.5f}, 0.05f);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, -80});
    float lowest = 10;
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        lowest = std::min(lowest, Y(ball));
    }
    EXPECT_EQ(lowest > -4.2f, GetParam().holds) << "lowest " << lowest;
}

constexpr float kNeverSweep = 1e6f;

INSTANTIATE_TEST_SUITE_P(
    Settings, PhysicsSweep,
    ::testing::Values(SweepCase{"fastBodies", {}, true},
                      SweepCase{"box2dContinuous", {ContinuousCollision::Box2D, 0.05f}, true},
                      SweepCase{"discreteOnly", {ContinuousCollision::FastBodies, kNeverSweep}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A ball rolling along a line it touches is not held back by the sweep: it covers the same ground
// as under Box2D's own continuous pass.
TEST(PhysicsSweep, BallRollingFastAlongALineKeepsItsSpeed) {
    auto roll = [](ContinuousCollision mode) {
        EngineHarness h;
        Physics2D::SetSettings({mode, 0.05f});
        MakeEdge("line", {{-30, 0}, {-10, 0}, {10, 0}, {30, 0}});
        GameObject* ball = MakeBall("ball", {-12, 0.16f});
        h.Step(30);
        ball->GetComponent<Rigidbody2D>()->SetVelocity({9, 0});
        h.Step(60);
        return ball->transform().position().x;
    };
    const float swept = roll(ContinuousCollision::FastBodies);
    EXPECT_GT(swept, -7.0f);  // over the joint at -10, rolling at two thirds of its sliding speed
    EXPECT_NEAR(swept, roll(ContinuousCollision::Box2D), 0.05f);
}

TEST(PhysicsSweep, OnlyFastBodiesAreStoppedAndTheyStopWhereTheyTouch) {
    EngineHarness h;
    MakeEdge("line", {{-3, 0}, {3, 0}});
    GameObject* slow = MakeBall("slow", {-1, 0.5f});
    GameObject* fast = MakeBall("fast", {1, 1.0f});
    fast->GetComponent<Rigidbody2D>()->SetVelocity({0, -60});
    h.Step();
    EXPECT_EQ(h.physics().sweptStops(), 1);
    EXPECT_NEAR(Y(fast), 0.15f + 0.01f - 0.015f, 0.01f);  // the touch, less Box2D's allowance
    h.Step(60);
    EXPECT_EQ(h.physics().sweptStops(), 1);
    EXPECT_NEAR(Y(slow), Y(fast), 0.01f);
}

TEST(PhysicsSweep, SameSceneSteppedTwiceEndsTheSame) {
    auto run = [] {
        EngineHarness h;
        MakeEdge("line", {{-3, -4}, {-1, -4.5f}, {1, -3.8f}, {3, -4.4f}});
        std::vector<GameObject*> balls;
        for (int i = 0; i < 40; ++i) {
            balls.push_back(MakeBall("ball", {-2.5f + 0.13f * static_cast<float>(i), 4.0f + 0.31f * static_cast<float>(i % 3)}));
            balls.back()->GetComponent<Rigidbody2D>()->SetVelocity({0, -20});
        }
        h.Step(120);
        std::vector<Vector2> at;
        for (GameObject* b : balls) at.push_back(b->transform().position().xy());
        return at;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
