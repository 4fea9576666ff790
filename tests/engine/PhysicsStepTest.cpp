/*
 * Steps small scenes through the harness and compares where bodies end up, how fast they move and
 * how many exist with values worked out by hand. The expected numbers rest on 60 steps making one
 * simulated second. Changes made between steps, such as destroying, activating or moving an
 * object, are checked after at least one further step, since that is when the physics side takes
 * them up. Distances fallen follow from Box2D's way of integrating, so their tolerances are chosen
 * to match it.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/EngineHarness.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

struct FallCase {
    const char* name;
    float gravity;
    float gravityScale;
    float timeScale;
    int frames;
    float expectedDrop;
};

class PhysicsFall : public ::testing::TestWithParam<FallCase> {};

// Box2D integrates semi-implicitly: after n steps a body has fallen g dt^2 n(n+1)/2, 1.7 % more
// than the exact half g t^2 at 60 steps.
TEST_P(PhysicsFall, BallFallsTheDistanceItsGravityAndTheTimeScaleGive) {
    const FallCase& c = GetParam();
    EngineHarness h;
    Physics2D::SetGravity({0, c.gravity});
    GameObject* ball = MakeBall("ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(c.gravityScale);
    Time::SetTimeScale(c.timeScale);
    h.Step(c.frames);
    float drop = -Y(ball);
    // The 2.5 % lets the usual 1.7 % excess through but not the 3.3 % that 30 steps of double
    // length would give, so double speed has to mean more steps, not longer ones. The 1e-6 leaves
    // a margin where the expected drop is zero.
    EXPECT_NEAR(drop, c.expectedDrop, 0.025f * c.expectedDrop + 1e-6f);
    EXPECT_FLOAT_EQ(ball->transform().position().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsFall,
                         ::testing::Values(FallCase{"earth", -9.81f, 1, 1, 60, 4.905f},
                                           FallCase{"halfGravityScale", -9.81f, 0.5f, 1, 60, 2.4525f},
                                           FallCase{"weakerWorld", -4, 1, 1, 60, 2.0f},
                                           FallCase{"noGravity", -9.81f, 0, 1, 60, 0},
                                           FallCase{"frozenTime", -9.81f, 1, 0, 60, 0},
                                           FallCase{"halfSpeedTwiceTheFrames", -9.81f, 1, 0.5f, 120, 4.905f},
                                           FallCase{"doubleSpeedHalfTheFrames", -9.81f, 1, 2, 30, 4.905f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsStep, OneVeryLongFrameRunsAtMostTheCappedNumberOfSteps) {
    EngineHarness h;
    GameObject* ball = MakeBall("ball", {0, 0});
    h.engine().Frame(1.0);
    int n = PhysicsSystem::kMaxStepsPerFrame;
    float dt = PhysicsSystem::kStepSeconds;
    // The distance after exactly n steps, so too few steps fail as well as too many. For n = 2 the
    // step speeds are g dt and 2 g dt, which add up to 3 g dt^2.
    EXPECT_NEAR(-Y(ball), 9.81f * dt * dt * n * (n + 1) / 2, 1e-4f);
}

TEST(PhysicsStep, DestroyedObjectsTakeTheirBodiesAlong) {
    EngineHarness h;
    GameObject* ball = MakeBall("ball", {0, 2});
    MakeEdge("floor", {{-3, 0}, {3, 0}});
    h.Step();
    EXPECT_EQ(h.physics().bodyCount(), 2);
    Destroy(ball);
    // The count is read after a step, which gives the physics side its chance to drop the
    // destroyed object's body.
    h.Step();
    EXPECT_EQ(h.physics().bodyCount(), 1);
    Destroy(h.Find("floor"));
    h.Step();
    EXPECT_EQ(h.physics().bodyCount(), 0);
}

TEST(PhysicsStep, ColliderStandsStillWithoutARigidbodyAndFallsOnceGivenOne) {
    EngineHarness h;
    GameObject* ball = MakeBall("ball", {0, 2});
    h.Step(10);
    Destroy(ball->GetComponent<Rigidbody2D>());
    // This step lets the removal take effect before the height is noted; read earlier, y might not
    // be the height at which the ball comes to rest.
    h.Step();
    float y = Y(ball);
    h.Step(30);
    EXPECT_FLOAT_EQ(Y(ball), y);
    EXPECT_EQ(h.physics().bodyCount(), 1);  // its own static body
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), ball->GetComponent<Collider2D>());
    ball->AddComponent<Rigidbody2D>();
    h.Step(30);
    // Starting from rest, 30 steps give a fall of 9.81 / 3600 * 465, about 1.27, so more than 1 is
    // expected.
    EXPECT_LT(Y(ball), y - 1);
    EXPECT_EQ(h.physics().bodyCount(), 1);  // the static one went
}

struct PushCase {
    const char* name;
    ForceMode2D mode;
    float mass;
    Vector2 push;
    int pushes;  // once before each of this many steps
    Vector2 expectedVelocity;
};

class PhysicsPush : public ::testing::TestWithParam<PushCase> {};

// Rigidbodies weigh what they are told, whatever their colliders' size.
TEST_P(PhysicsPush, ForcesAndImpulsesChangeVelocityByTheirSizeOverTheMass) {
    const PushCase& c = GetParam();
    EngineHarness h;
    auto* rb = MakeBall("ball", {0, 0})->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(c.mass);
    for (int i = 0; i < c.pushes; ++i) {
        // A force acts for one step only and is given anew each time: 60 steps of 4 on a mass of 2
        // make a velocity of 2, while a single step of 60 on a mass of 1 makes 1.
        rb->AddForce(c.push, c.mode);
        h.Step();
    }
    // Steps without a push show that nothing lingers: a force of 60 kept on would bring forceOnce
    // from 1 to 6.
    h.Step(5);
    EXPECT_NEAR(rb->velocity().x, c.expectedVelocity.x, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, c.expectedVelocity.y, 1e-3f);
    EXPECT_FLOAT_EQ(rb->mass(), c.mass);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsPush,
                         ::testing::Values(PushCase{"forceForOneSecond", ForceMode2D::Force, 2, {4, 0}, 60, {2, 0}},
                                           PushCase{"forceOnce", ForceMode2D::Force, 1, {0, 60}, 1, {0, 1}},
                                           PushCase{"impulse", ForceMode2D::Impulse, 0.5f, {1, -1}, 1, {2, -2}},
                                           PushCase{"unitMassByDefault", ForceMode2D::Impulse, 1, {3, 0}, 1, {3, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsStep, KinematicMovePositionArrivesInOneStepAndPushesWhatIsInTheWay) {
    EngineHarness h;
    GameObject* paddle = &MakeBox("paddle", {-1, 0}, {0.2f, 1})->gameObject();
    auto* rb = paddle->AddComponent<Rigidbody2D>();
    rb->SetIsKinematic(true);
    GameObject* ball = MakeBall("ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    for (int i = 1; i <= 10; ++i) {
        rb->MovePosition({-1 + 0.1f * i, 0});
        h.Step();
        EXPECT_NEAR(paddle->transform().position().x, -1 + 0.1f * i, 1e-5f);
    }
    EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));
    // The paddle ends with its right side at 0.1, and the ball's radius is 0.15, so its centre
    // belongs near 0.25; the lower bound leaves room for the slight overlap that contacts allow.
    EXPECT_GT(ball->transform().position().x, 0.2f);  // shoved ahead of the paddle
}

TEST(PhysicsStep, InactiveObjectsTakeNoPartUntilActivatedAgain) {
    EngineHarness h;
    GameObject* ball = MakeBall("ball", {0, 1});
    GameObject* floor = &MakeEdge("floor", {{-3, 0}, {3, 0}})->gameObject();
    ball->SetActive(false);
    h.Step(30);
    EXPECT_FLOAT_EQ(Y(ball), 1);
    ball->SetActive(true);
    // The fall of 0.84 takes about 25 steps; the others let the ball settle.
    h.Step(90);
    EXPECT_NEAR(Y(ball), 0.16f, 0.02f);  // resting on the floor
    floor->SetActive(false);
    // The resting ball may have gone to sleep in Box2D by now, so losing the floor must also wake
    // it.
    h.Step(30);
    EXPECT_LT(Y(ball), -0.5f);
}

TEST(PhysicsStep, TransformMovedByCodeTeleportsTheBody) {
    EngineHarness h;
    GameObject* ball = MakeBall("ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    h.Step(60);
    EXPECT_NEAR(ball->transform().position().x, 1, 1e-3f);
    // Only the position is set. The velocity of 1 has to survive the jump, which takes the ball
    // from -2 to -1 in the next second.
    ball->transform().SetPosition({-2, 3});
    h.Step(60);
    EXPECT_NEAR(ball->transform().position().x, -1, 1e-3f);
    EXPECT_NEAR(Y(ball), 3, 1e-4f);
}

}  // namespace
