/*
 * Drops balls onto triggers and edges and checks which contact callbacks reach which objects, in
 * what order and how often. ContactLog components write each callback as "hearer:event:other" into
 * a shared log, so one comparison covers count and order. Other behaviours create, destroy or
 * throw inside a callback to show that the step goes on. The layer tests drop the same ball twice,
 * changing its layer or the ignored pairs in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "PhysicsScene.h"
#include "engine/Debug.h"
#include "engine/EngineHarness.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

TEST(PhysicsContact, TriggerReportsEnterAndExitOnceToBothObjects) {
    Log log;
    EngineHarness h;
    MakeBox("zone", {0, 0}, {2, 1}, true)->gameObject().AddComponent<ContactLog>(&log);
    GameObject* ball = MakeBall("ball", {0, 2});
    ball->AddComponent<ContactLog>(&log);
    h.StepSeconds(1.5);
    // The zone is the older object and hears first, both on entering and on leaving.
    EXPECT_EQ(log, (Log{"zone:TriggerEnter:ball", "ball:TriggerEnter:zone", "zone:TriggerExit:ball",
                        "ball:TriggerExit:zone"}));
    EXPECT_LT(Y(ball), -2.0f);  // a trigger does not hold
}

TEST(PhysicsContact, CollisionIsOneEnterPerColliderPairWhateverNumberOfSegmentsTouch) {
    Log log;
    EngineHarness h;
    // The ball lands on the joint of two segments and touches both.
    MakeEdge("floor", {{-3, 0}, {0, 0}, {3, 0}})->gameObject().AddComponent<ContactLog>(&log);
    GameObject* ball = MakeBall("ball", {0, 1});
    ball->AddComponent<ContactLog>(&log);
    h.StepSeconds(1.5);
    EXPECT_EQ(log, (Log{"floor:CollisionEnter:ball", "ball:CollisionEnter:floor"}));
    // Lifts the ball off the floor; the next step notices that the contact is over and reports one
    // exit, although two segments were touched.
    ball->transform().SetPosition({0, 3});
    h.Step();
    EXPECT_EQ(log, (Log{"floor:CollisionEnter:ball", "ball:CollisionEnter:floor", "floor:CollisionExit:ball",
                        "ball:CollisionExit:floor"}));
}

TEST(PhysicsContact, ColliderOnAChildAlsoTellsTheObjectOfItsRigidbody) {
    Log log;
    EngineHarness h;
    MakeBox("zone", {0, 0}, {2, 1}, true);
    GameObject* ball = CreateGameObject("ball");
    ball->transform().SetPosition({0, 2});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<ContactLog>(&log);
    GameObject* skin = CreateGameObject("skin", ball);
    // The collider sits on the child while the body is on the parent, so the two are different
    // objects.
    skin->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    skin->AddComponent<ContactLog>(&log);
    h.StepSeconds(0.6);
    // The child with the collider hears first, then the object that holds the body. The time is
    // long enough to enter the zone and too short to leave it, so no exit is listed.
    EXPECT_EQ(log, (Log{"skin:TriggerEnter:zone", "ball:TriggerEnter:zone"}));
}

// Takes what enters, and makes a new ball in its place above.
class Catcher : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        ++caught;
        Destroy(&other.gameObject());
        // Only the first catch makes a new ball; otherwise each ball caught would bring another
        // and the test would not settle.
        if (caught == 1) MakeBall("second", {0, 2});
    }
    int caught = 0;
};

// Takes the zone down with it.
class Saboteur : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Destroy(&other.gameObject()); }
};

TEST(PhysicsContact, BehavioursMayCreateAndDestroyObjectsInsideContactCallbacks) {
    Log log;
    EngineHarness h;
    MakeBox("zone", {0, 0}, {2, 1}, true)->gameObject().AddComponent<Catcher>();
    GameObject* first = MakeBall("first", {0, 2});
    first->AddComponent<ContactLog>(&log);
    ASSERT_TRUE(h.StepUntil([&] { return h.Find("second") != nullptr; }, 2));
    EXPECT_EQ(h.Find("first"), nullptr);
    // The second ball was made inside a callback, so it is looked up by name and given its
    // behaviour before it reaches the zone.
    h.Find("second")->AddComponent<Saboteur>();
    ASSERT_TRUE(h.StepUntil([&] { return h.Find("second") == nullptr; }, 2));
    // The zone heard first and took the ball; a destroyed object hears nothing more that step.
    EXPECT_NE(h.Find("zone"), nullptr);
    h.Step(30);
    // The zone (older) hears first and destroys the ball, so the ball never hears, nor any exit.
    EXPECT_EQ(log, Log{});
    // Both balls are gone, bodies included, and the zone's own is left.
    EXPECT_EQ(h.physics().bodyCount(), 1);
}

class Thrower : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("no room"); }
};

TEST(PhysicsContact, FailingCallbackIsLoggedAndTheOtherSideStillHears) {
    Log log, errors;
    EngineHarness h;
    MakeBox("zone", {0, 0}, {2, 1}, true)->gameObject().AddComponent<Thrower>();
    // The zone was made first, so its callback throws before the ball is told.
    MakeBall("ball", {0, 1})->AddComponent<ContactLog>(&log);
    Debug::SetSink([&](bool isError, const std::string& line) {
        if (isError) errors.push_back(line);
    });
    h.StepSeconds(0.5);
    // The sink refers to errors, so it is taken off before this test ends.
    Debug::SetSink(nullptr);
    EXPECT_EQ(errors, (Log{"OnTriggerEnter2D of \"zone\" failed: no room"}));
    EXPECT_EQ(log, (Log{"ball:TriggerEnter:zone"}));
}

// One ball dropped twice on a floor on layer 9: the first settings hold for the first drop, the
// later ones for the second. The rests fields say whether the ball should then lie on the floor.
struct LayerCase {
    const char* name;
    int ballLayer;
    bool ignoreAtStart;  // layers 8 and 9 (the floor's) ignore each other
    int ballLayerLater;
    bool ignoreLater;
    bool restsFirst;
    bool restsLater;
};

class PhysicsLayers : public ::testing::TestWithParam<LayerCase> {};

TEST_P(PhysicsLayers, IgnoredLayerPairsDoNotCollideAndChangesTakeEffectOnTheNextStep) {
    const LayerCase& c = GetParam();
    EngineHarness h;
    Physics2D::IgnoreLayerCollision(8, 9, c.ignoreAtStart);
    MakeEdge("floor", {{-3, 0}, {3, 0}})->gameObject().layer = 9;
    GameObject* ball = MakeBall("ball", {0, 1});
    ball->layer = c.ballLayer;
    // After one second the ball either lies on the floor, with its centre above 0, or has fallen
    // well below it.
    h.StepSeconds(1);
    EXPECT_EQ(Y(ball) > 0, c.restsFirst) << "first drop";
    ball->layer = c.ballLayerLater;
    Physics2D::IgnoreLayerCollision(8, 9, c.ignoreLater);
    ball->transform().SetPosition({0, 1});
    // A ball that fell through is still moving fast, so its speed is cleared to make the second
    // drop start like the first.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    h.StepSeconds(1);
    EXPECT_EQ(Y(ball) > 0, c.restsLater) << "second drop";
}

// In layerChangedIntoAnIgnoredPair the pair 8 and 9 is ignored throughout: the ball rests while on
// layer 0 and falls once it moves to layer 8. In pairIgnoredAfterResting the ball keeps layer 8
// and the pair changes instead.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsLayers,
                         ::testing::Values(LayerCase{"otherLayersStillMeet", 7, true, 7, true, true, true},
                                           LayerCase{"layerChangedIntoAnIgnoredPair", 0, true, 8, true, true, false},
                                           LayerCase{"pairIgnoredAfterResting", 8, false, 8, true, true, false},
                                           LayerCase{"pairMeetsAgain", 8, true, 8, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsLayers, MatrixIsSymmetricAndRejectsLayersThatDoNotExist) {
    EngineHarness h;
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
    // Leaving out the last argument means ignore. The pair is set as 4,3 and read back as 3,4, so
    // the order must not matter.
    Physics2D::IgnoreLayerCollision(4, 3);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 4));
    Physics2D::IgnoreLayerCollision(3, 4, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(4, 3));
    // 32 and -1 lie just outside the layers at either end; the setter and the getter both refuse
    // them by throwing.
    EXPECT_THROW(Physics2D::IgnoreLayerCollision(32, 0), std::out_of_range);
    EXPECT_THROW(Physics2D::GetIgnoreLayerCollision(-1, 0), std::out_of_range);
}

}  // namespace
