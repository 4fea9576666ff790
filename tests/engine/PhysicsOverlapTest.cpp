/*
 * Builds small scenes of colliders and checks two things: which trigger callbacks arrive when code
 * moves a line over a still trigger, and which collider a point, circle or ray query returns. In
 * the callback tests the ContactLog components write to one shared vector; after stepping the
 * harness its contents are compared, so order and repeats count as well as presence. The query
 * tests ask right after the scene is made, with no step between.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/EngineHarness.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

struct SweepCase {
    const char* name;
    bool kinematic;  // else a collider without a rigidbody, moved all the same
    bool report;
    Log expected;
};

class PhysicsNonDynamicOverlap : public ::testing::TestWithParam<SweepCase> {};

// Box2D pairs no two non-dynamic bodies; a line swept by code over a trigger must still be told.
TEST_P(PhysicsNonDynamicOverlap, LineMovedByCodeOverAStaticTriggerReportsEnterAndExitOnceWhenAsked) {
    const SweepCase& c = GetParam();
    // Declared before the harness so that it is destroyed after it: the ContactLog components keep
    // a bare pointer to this vector.
    Log log;
    EngineHarness h;
    MakeBox("zone", {0, 0}, {1, 1}, true)->gameObject().AddComponent<ContactLog>(&log);
    // Three bent segments, 0.05 wide in all, each reaching into the zone's height of -0.5 to 0.5.
    // They overlap it together, so callbacks given per segment instead of per collider would show
    // as repeats.
    EdgeCollider2D* line = MakeEdge("line", {{0, -2}, {0.05f, -0.3f}, {0, 0.3f}, {0.05f, 2}});
    line->SetReportNonDynamicOverlaps(c.report);
    GameObject& o = line->gameObject();
    o.AddComponent<ContactLog>(&log);
    if (c.kinematic) o.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    // The zone spans -0.5 to 0.5, so the line starts and ends well clear of it. Rounding in the
    // running sum may drop the pass at 2.5, which changes nothing that far out.
    for (float x = -2.5f; x <= 2.5f; x += 0.1f) {
        o.transform().SetPosition({x, 0});
        h.Step();
    }
    EXPECT_EQ(log, c.expected);
}

const Log kSwept{"zone:TriggerEnter:line", "line:TriggerEnter:zone", "zone:TriggerExit:line", "line:TriggerExit:zone"};

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsNonDynamicOverlap,
                         ::testing::Values(SweepCase{"kinematicReporting", true, true, kSwept},
                                           SweepCase{"staticReporting", false, true, kSwept},
                                           SweepCase{"kinematicSilent", true, false, {}},
                                           SweepCase{"staticSilent", false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsNonDynamicOverlap, IgnoredLayersAndDisabledCollidersAreLeftOut) {
    Log log;
    EngineHarness h;
    MakeBox("zone", {0, 0}, {1, 1}, true)->gameObject().AddComponent<ContactLog>(&log);
    EdgeCollider2D* line = MakeEdge("line", {{0, -1}, {0, 1}});
    line->SetReportNonDynamicOverlaps(true);
    line->gameObject().AddComponent<ContactLog>(&log);
    line->gameObject().layer = 6;
    Physics2D::IgnoreLayerCollision(0, 6);
    h.Step();
    EXPECT_TRUE(log.empty());
    // Nothing moves between the two steps, so lifting the ban alone must bring the enter pair,
    // without waiting for a transform to change.
    Physics2D::IgnoreLayerCollision(0, 6, false);
    h.Step();
    EXPECT_EQ(log, (Log{"zone:TriggerEnter:line", "line:TriggerEnter:zone"}));
    line->SetEnabled(false);
    h.Step();
    // Two enters and two exits: the line still hears its own exit although its collider is now
    // disabled.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), "line:TriggerExit:zone");
}

struct PointCase {
    const char* name;
    Vector2 point;
    // Bit n lets layer n through: 1 << 3 asks for layer 3 alone, ~(1 << 5) for all layers but 5.
    int layerMask;
    const char* expected;  // object name, or null for none
};

class PhysicsOverlapPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(PhysicsOverlapPoint, FindsTheColliderContainingThePoint) {
    const PointCase& c = GetParam();
    EngineHarness h;
    // The point (0.3, -0.3) lies 0.42 from the centre, inside; (0.4, 0.4) lies 0.57 away, outside
    // the circle though within its bounding square.
    GameObject* disc = MakeBall("disc", {0, 0}, 0.5f);
    disc->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    MakeBox("tall", {2, 0}, {1, 2})->gameObject().layer = 3;
    GameObject* ring = CreateGameObject("ring");
    ring->transform().SetPosition({-2, 0});
    ring->layer = 5;
    auto* ringCollider = ring->AddComponent<CircleCollider2D>();
    ringCollider->SetIsTrigger(true);
    ringCollider->SetRadius(0.25f);
    ring->transform().localScale = {2, 1, 1};  // radius grows with the larger axis: 0.5
    // Turn and offset together put the centre at (0, 3.5) and the height at 2.5 to 4.5. The point
    // (0, 4.4) is reached only with the offset; (0.9, 3) would be inside only if the turn were
    // dropped.
    BoxCollider2D* bar = MakeBox("bar", {0, 3}, {2, 0.2f});
    bar->transform().SetEulerAngles({0, 0, 90});
    bar->SetOffset({0.5f, 0});  // in the bar's own axes: up after the turn
    auto* wedge = CreateGameObject("wedge")->AddComponent<PolygonCollider2D>();
    // At x = -3.8 the notch's slope stands at 3.84, so 3.7 is within the left arm. At x = -3 it is
    // down at 3.2, so 3.7 is outside, though a convex hull would take it in.
    wedge->SetPoints({{-4, 3}, {-2, 3}, {-2, 4}, {-3, 3.2f}, {-4, 4}});  // concave
    MakeEdge("line", {{-3, -3}, {3, -3}});
    GameObject* carrier = CreateGameObject("carrier");  // a turned, scaled body with a part off its centre
    carrier->transform().SetPosition({2.5f, 3});
    carrier->transform().SetEulerAngles({0, 0, 90});
    carrier->transform().localScale = {2, 2, 1};
    carrier->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    // The local 0.5 is doubled by the scale and turned upwards, giving a centre of (2.5, 4) and a
    // radius of 0.2. The point at 4.15 would be missed with the unscaled radius of 0.1.
    GameObject* cargo = CreateGameObject("cargo", carrier);
    cargo->transform().localPosition = {0.5f, 0};
    cargo->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    // Asked before any step: the query brings new colliders in itself.
    Collider2D* found = Physics2D::OverlapPoint(c.point, c.layerMask);
    if (c.expected) {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->gameObject().name, c.expected);
        EXPECT_TRUE(found->OverlapPoint(c.point));
    } else {
        EXPECT_EQ(found, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsOverlapPoint,
    ::testing::Values(PointCase{"insideCircle", {0.3f, -0.3f}, Physics2D::kAllLayers, "disc"},
                      PointCase{"outsideCircle", {0.4f, 0.4f}, Physics2D::kAllLayers, nullptr},
                      PointCase{"boxCorner", {2.45f, 0.95f}, Physics2D::kAllLayers, "tall"},
                      PointCase{"beyondBox", {2.55f, 0}, Physics2D::kAllLayers, nullptr},
                      PointCase{"scaledTrigger", {-2.45f, 0}, Physics2D::kAllLayers, "ring"},
                      PointCase{"triggerLayerMaskedOut", {-2, 0}, ~(1 << 5), nullptr},
                      PointCase{"onlyItsLayer", {2, 0}, 1 << 3, "tall"},
                      PointCase{"otherLayerOnly", {0, 0}, 1 << 3, nullptr},
                      PointCase{"rotatedOffsetBox", {0, 4.4f}, Physics2D::kAllLayers, "bar"},
                      PointCase{"rotatedBoxNotSideways", {0.9f, 3}, Physics2D::kAllLayers, nullptr},
                      PointCase{"concavePolygonArm", {-3.8f, 3.7f}, Physics2D::kAllLayers, "wedge"},
                      PointCase{"concavePolygonNotch", {-3, 3.7f}, Physics2D::kAllLayers, nullptr},
                      PointCase{"edgesHaveNoInside", {0, -3}, Physics2D::kAllLayers, nullptr},
                      PointCase{"childOfTurnedScaledBody", {2.5f, 4.15f}, Physics2D::kAllLayers, "cargo"},
                      PointCase{"childWhereItWouldBeUnturned", {3.5f, 3}, Physics2D::kAllLayers, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsQueries, CircleAndRayFindTheNearestColliders) {
    EngineHarness h;
    auto* zone = MakeBox("zone", {-2, 0}, {1, 1}, true);
    auto* wall = MakeBox("wall", {2, 0}, {0.2f, 4});
    MakeEdge("floor", {{-3, -1}, {3, -1}});
    // The zone's right side is at -1.5, a distance of 0.3 from the circle's centre: a radius of
    // 0.35 reaches it and 0.25 does not. The floor is found too, as a circle can touch an edge
    // that has no inside.
    EXPECT_EQ(Physics2D::OverlapCircle({-1.2f, 0}, 0.35f), zone);
    EXPECT_EQ(Physics2D::OverlapCircle({-1.2f, 0}, 0.25f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, -0.8f}, 0.25f)->gameObject().name, "floor");
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, zone);
    EXPECT_NEAR(hit.point.x, -2.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    hit = Physics2D::Raycast({-5, 0}, {2, 0}, 10, ~1);  // zone and wall are layer 0
    EXPECT_FALSE(hit);
    // The wall's near side is at 1.9, so a ray of length 1.5 stops short of it and one of length 2
    // arrives.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 1.5f);
    EXPECT_FALSE(hit);
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 2);
    EXPECT_EQ(hit.collider, wall);
}

}  // namespace
