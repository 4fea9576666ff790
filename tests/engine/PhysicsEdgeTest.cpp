/*
 * Drops balls and boxes on edge colliders and checks where they come to rest, as evidence that the
 * line built in Box2D matches the points given. Other tests look at the fixtures and bodies behind
 * a line while it grows, moves, is switched off or is destroyed. The last group checks that a
 * sleeping ball wakes when a shape turns up on it. Changes to a collider are followed by a step of
 * the harness before the world is examined. Resting heights are compared with a tolerance, since
 * the solver lets shapes settle slightly off the exact distance.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"
#include "engine/EngineHarness.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

constexpr float kRadius = 0.15f;
constexpr float kRest = kRadius + 0.01f;  // ball radius plus Box2D's skin around edges

// Distance of a point above (positive) or below the line through a and b, taken left to right.
float Above(Vector2 p, Vector2 a, Vector2 b) {
    // Ordering the ends by x keeps d.x positive, and with it the sign of the result the same for
    // either drawing direction.
    if (a.x > b.x) std::swap(a, b);
    Vector2 d = b - a;
    // The cross product divided by the length gives the distance, so a and b must differ. For the
    // slope from (-3, 0.5) to (3, -1.5) and a point at (-1, 1.5) it is (6 * 1 + 2 * 2) / 6.32,
    // about 1.58.
    return (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / d.Magnitude();
}

struct LandingCase {
    const char* name;
    float edgeRadius;
    float floorScale;
    // Expected height of the ball's centre, for a floor whose points lie at y = 0.
    float rest;
};

class PhysicsLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(PhysicsLanding, BallLandsOnAFlatEdgeAndRestsOnItsThickness) {
    const LandingCase& c = GetParam();
    EngineHarness h;
    EdgeCollider2D* floor = MakeEdge("floor", {{-3, 0}, {3, 0}});
    floor->SetEdgeRadius(c.edgeRadius);
    // The scale enlarges the edge radius as well as the points: 0.1 at scale 2 is 0.2 thick, which
    // puts the ball at 0.16 + 0.2 = 0.36.
    floor->transform().localScale = {c.floorScale, c.floorScale, 1};
    GameObject* ball = MakeBall("ball", {0.5f, 2});
    h.StepSeconds(3);
    EXPECT_NEAR(Y(ball), c.rest, 0.01f);
    EXPECT_NEAR(ball->transform().position().x, 0.5f, 0.01f);
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().Magnitude(), 0.05f);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsLanding,
                         ::testing::Values(LandingCase{"thin", 0, 1, kRest}, LandingCase{"thick", 0.1f, 1, kRest + 0.1f},
                                           LandingCase{"thickAndScaled", 0.1f, 2, kRest + 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsEdge, BouncyBallReboundsAndADeadOneDoesNot) {
    EngineHarness h;
    MakeEdge("floor", {{-3, 0}, {3, 0}});
    GameObject* bouncy = MakeBall("bouncy", {-1, 2});
    // The second number is the bounciness. Speed after the impact is 0.8 of the speed before, so
    // the height regained is 0.8 squared, or 0.64.
    bouncy->GetComponent<Collider2D>()->SetSharedMaterial({0.4f, 0.8f});
    GameObject* dead = MakeBall("dead", {1, 2});
    float bouncyPeak = 0, deadPeak = 0;
    // Peaks are measured only after the first bounce, as the starting height of 2 would otherwise
    // count as the peak. Both balls fall from the same height, so the dead one has landed by then
    // too.
    h.StepUntil([&] { return bouncy->GetComponent<Rigidbody2D>()->velocity().y > 0; }, 2);
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        bouncyPeak = std::max(bouncyPeak, Y(bouncy));
        deadPeak = std::max(deadPeak, Y(dead));
    }
    EXPECT_GT(bouncyPeak, 0.8f);  // 0.64 of the 1.84 m drop, give or take the step
    EXPECT_LT(deadPeak, kRest + 0.02f);
}

struct SlopeCase {
    const char* name;
    bool pointsRightToLeft;
    bool fromBelow;
};

class PhysicsSlope : public ::testing::TestWithParam<SlopeCase> {};

// Box2D's chains collide on one side only; the drawn line must hold whichever way it was drawn
// and whichever side a ball comes from.
TEST_P(PhysicsSlope, BallStaysOnItsSideOfASlopedEdge) {
    const SlopeCase& c = GetParam();
    EngineHarness h;
    Vector2 left{-3, 0.5f}, right{3, -1.5f};
    // The middle point lies exactly on the line between the outer two, so the distance to that one
    // line is right for both segments.
    std::vector<Vector2> points{left, {0, -0.5f}, right};
    if (c.pointsRightToLeft) std::reverse(points.begin(), points.end());
    MakeEdge("slope", points);
    GameObject* ball = MakeBall("ball", c.fromBelow ? Vector2{-1, -2.5f} : Vector2{-1, 1.5f});
    if (c.fromBelow) ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 9});
    // Flipping the sign for a ball from below makes the distance positive on the ball's own side
    // in both cases. A ball that crosses turns it negative.
    float side = c.fromBelow ? -1.0f : 1.0f;
    float closest = 10;
    for (int frame = 0; frame < 120; ++frame) {
        h.Step();
        // Keeping the smallest distance over all frames catches a ball that slips through and
        // comes back, which the final position would miss.
        closest = std::min(closest, side * Above(ball->transform().position().xy(), left, right));
    }
    EXPECT_GT(closest, kRadius - 0.02f);
    if (c.fromBelow) {
        EXPECT_LT(closest, kRest + 0.02f);  // it did reach the line
    } else {
        EXPECT_GT(ball->transform().position().x, 0.0f);  // rolled down to the right
        EXPECT_NEAR(Above(ball->transform().position().xy(), left, right), kRest, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsSlope,
                         ::testing::Values(SlopeCase{"drawnLeftToRightFromAbove", false, false},
                                           SlopeCase{"drawnRightToLeftFromAbove", true, false},
                                           SlopeCase{"drawnLeftToRightFromBelow", false, true},
                                           SlopeCase{"drawnRightToLeftFromBelow", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CrowdedCase {
    const char* name;
    std::vector<Vector2> points;
    float scale;
    // Whether enough of the line is left to carry a ball. It is false where every point is too
    // close to the first to form a segment.
    bool holds;
};

class PhysicsCrowdedPoints : public ::testing::TestWithParam<CrowdedCase> {};

// Box2D aborts the process on consecutive points closer than its slop (5 mm).
TEST_P(PhysicsCrowdedPoints, CloseConsecutivePointsNeverAbortAndTheRestStillHolds) {
    const CrowdedCase& c = GetParam();
    EngineHarness h;
    EdgeCollider2D* edge = MakeEdge("line", c.points);
    edge->transform().localScale = {c.scale, c.scale, 1};
    GameObject* ball = MakeBall("ball", {0, 1});
    GameObject* crate = &MakeBox("crate", {-1, 1}, {0.3f, 0.3f})->gameObject();  // polygons meet edges apart
    crate->AddComponent<Rigidbody2D>();
    h.StepSeconds(2);
    // Crowded points are left out of the shapes only. The collider still reports every point it
    // was given.
    EXPECT_EQ(edge->pointCount(), static_cast<int>(c.points.size()));
    if (c.holds) {
        EXPECT_NEAR(Y(ball), kRest, 0.02f);
        // Half the crate's height is 0.15, and the skins Box2D keeps around polygon and edge add
        // 0.01 each.
        EXPECT_NEAR(Y(crate), 0.15f + 0.02f, 0.02f);
    } else {
        EXPECT_LT(Y(ball), -5.0f);
    }
}

// Closeness is judged after scaling: in the shrunk case the first two points are 0.1 apart as
// given, but at scale 0.01 only 1 mm. In the case that holds nothing, the farthest point is about
// 4.1 mm from the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsCrowdedPoints,
    ::testing::Values(
        CrowdedCase{"duplicates", {{-3, 0}, {-3, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {3, 0}, {3, 0}}, 1, true},
        CrowdedCase{"millimetreSteps", {{-3, 0}, {-2.999f, 0}, {-0.001f, 0}, {0, 0}, {0.004f, 0}, {3, 0}}, 1, true},
        CrowdedCase{"allWithinSlop", {{0, 0}, {0.002f, 0}, {0.004f, 0.001f}}, 1, false},
        CrowdedCase{"shrunkByScale", {{-300, 0}, {-299.9f, 0}, {300, 0}}, 0.01f, true},
        CrowdedCase{"notANumberSkipped", {{-3, 0}, {NAN, 0}, {3, 0}}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsEdge, NewPointsRebuildTheLineAndADisabledLineLetsBallsThrough) {
    EngineHarness h;
    EdgeCollider2D* edge = MakeEdge("line", {{-3, 0}, {3, 0}});
    GameObject* ball = MakeBall("ball", {0, 1});
    h.StepSeconds(1.5);
    ASSERT_NEAR(Y(ball), kRest, 0.02f);
    // The new line dips to -2.5 at x = 0, right under the ball, so the ball drops into the dip and
    // stays there.
    EXPECT_TRUE(edge->SetPoints({{-3, -2}, {0, -2.5f}, {3, -2}}));
    EXPECT_FALSE(edge->SetPoints({{0, 0}}));  // one point is no line: the old ones stay
    h.StepSeconds(1.5);
    EXPECT_NEAR(Y(ball), -2.5f + kRest, 0.02f);
    edge->SetEnabled(false);
    h.StepSeconds(1);
    EXPECT_LT(Y(ball), -4.0f);
}

// A line being drawn grows a point at a time: the segments already in the world stay, only the new
// ones are added, a point too close to the last one waits for the next, and balls meet both.
TEST(PhysicsEdge, ExtendedPointsAddOnlyTheNewSegments) {
    EngineHarness h;
    std::vector<Vector2> points{{-3, 0}, {-1, 0}};
    EdgeCollider2D* edge = MakeEdge("line", points);
    h.Step();
    ASSERT_EQ(edge->fixtures().size(), 1u);
    // Kept to compare by address later: the same fixture at the front means that the first segment
    // was left in place and not built anew.
    const b2Fixture* first = edge->fixtures().front();
    struct Grow {
        Vector2 point;
        size_t segments;
    };
    // The second point is 2 mm past the first, within Box2D's slop, so the count stays at 2. The
    // third then makes one segment from x = 1 to 3.
    for (Grow g : {Grow{{1, 0}, 2}, Grow{{1.002f, 0}, 2}, Grow{{3, 0}, 3}}) {
        points.push_back(g.point);
        edge->SetPoints(points);
        h.Step();
        ASSERT_EQ(edge->fixtures().size(), g.segments) << "after " << g.point.x;
        EXPECT_EQ(edge->fixtures().front(), first);
    }
    const auto* last = static_cast<const b2EdgeShape*>(edge->fixtures().back()->GetShape());
    EXPECT_EQ(last->m_vertex1, b2Vec2(1, 0));  // from the last point used, not the one skipped
    GameObject* onOld = MakeBall("onOld", {-2, 1});
    GameObject* onNew = MakeBall("onNew", {2, 1});
    h.StepSeconds(1.5);
    EXPECT_NEAR(Y(onOld), kRest, 0.02f);
    EXPECT_NEAR(Y(onNew), kRest, 0.02f);

    points.front() = {-3, -1};  // not an extension: the whole line is built again
    edge->SetPoints(points);
    h.Step();
    // Five points would make four segments, but the one at 1.002 is again too close to its
    // neighbour, which leaves three.
    EXPECT_EQ(edge->fixtures().size(), 3u);
    const auto* rebuilt = static_cast<const b2EdgeShape*>(edge->fixtures().front()->GetShape());
    EXPECT_EQ(rebuilt->m_vertex1, b2Vec2(-3, -1));
}

// A long line stands on several static bodies of a few segments each: they move together with
// the line's object and go with it.
TEST(PhysicsEdge, LongLineIsSpreadOverBodiesThatMoveAndGoTogether) {
    EngineHarness h;
    const int bodiesBefore = h.physics().bodyCount();
    std::vector<Vector2> points{{-5, 0}};
    EdgeCollider2D* edge = MakeEdge("line", {points.front(), {-4.95f, 0}});
    for (int i = 1; i <= 200; ++i) {
        // Points lie 5 cm apart, well beyond the slop, so 200 additions give 200 segments from x =
        // -5 to 5.
        points.push_back({-5 + 0.05f * static_cast<float>(i), 0});
        edge->SetPoints(points);
        // Stepping at every seventh point brings the line into the world in batches, so bodies
        // have to be filled across several steps.
        if (i % 7 == 0) h.Step();
    }
    h.Step();
    ASSERT_EQ(edge->fixtures().size(), 200u);
    std::vector<const b2Body*> bodies;
    for (size_t i = 0; i < edge->fixtures().size(); ++i) {
        const b2Body* body = edge->fixtures()[i]->GetBody();
        // Each run of kShapesPerOwnBody fixtures must share one body, and a new run must start on
        // a body not seen before.
        if (i % PhysicsSystem::kShapesPerOwnBody == 0) {
            EXPECT_EQ(std::count(bodies.begin(), bodies.end(), body), 0) << "segment " << i;
            bodies.push_back(body);
        }
        EXPECT_EQ(body, bodies.back()) << "segment " << i;
    }
    const size_t perBody = PhysicsSystem::kShapesPerOwnBody;
    // Division rounded up, because the last body may hold fewer segments than the others.
    EXPECT_EQ(bodies.size(), (200 + perBody - 1) / perBody);
    EXPECT_EQ(h.physics().bodyCount(), bodiesBefore + static_cast<int>(bodies.size()));

    // One ball near each end, so that a first or last body left behind by the move below would let
    // its ball come to rest at the wrong height.
    GameObject* onFirst = MakeBall("onFirst", {-4.5f, 1});
    GameObject* onLast = MakeBall("onLast", {4.5f, 1});
    edge->transform().SetPosition({0, -2});
    h.StepSeconds(1.5);
    EXPECT_NEAR(Y(onFirst), -2 + kRest, 0.02f);
    EXPECT_NEAR(Y(onLast), -2 + kRest, 0.02f);

    edge->SetEnabled(false);  // one body stays for the next build
    h.Step();
    // The 2 stands for the balls, which were added after bodiesBefore was taken.
    EXPECT_EQ(h.physics().bodyCount(), bodiesBefore + 1 + 2);
    edge->SetEnabled(true);
    h.Step();
    EXPECT_EQ(h.physics().bodyCount(), bodiesBefore + static_cast<int>(bodies.size()) + 2);
    Destroy(&edge->gameObject());
    h.Step();
    // Destroying the object removes all of the line's bodies, including the one that outlives a
    // disabled collider.
    EXPECT_EQ(h.physics().bodyCount(), bodiesBefore + 2);
}

TEST(PhysicsEdge, ResetLeavesOneUnitEdgeAtTheObject) {
    EngineHarness h;
    EdgeCollider2D* edge = MakeEdge("line", {{-3, 0}, {0, -1}, {3, 0}});
    edge->SetEdgeRadius(0.5f);
    edge->SetOffset({0, 2});
    // Each earlier setting would show in the result if it survived: an offset of 2 would lift the
    // line above the ball, and a radius of 0.5 would hold the ball at 0.66 instead of 0.16.
    edge->Reset();
    EXPECT_EQ(edge->points(), (std::vector<Vector2>{{-0.5f, 0}, {0.5f, 0}}));
    EXPECT_EQ(edge->edgeRadius(), 0);
    GameObject* ball = MakeBall("ball", {0.3f, 1});
    h.StepSeconds(1.5);
    EXPECT_NEAR(Y(ball), kRest, 0.02f);
}

TEST(PhysicsEdge, FastSmallContinuousBallDoesNotPassThroughAThinSparseLine) {
    EngineHarness h;
    MakeEdge("line", {{-3, -4}, {0, -4.2f}, {3, -4}});
    GameObject* ball = MakeBall("ball", {0.4f, 4.5f}, 0.05f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    // At 60 steps a second this is about 1.33 m per step, against a ball 0.1 m wide. Checks made
    // only at the end of each step could miss the line altogether.
    rb->SetVelocity({0, -80});  // more than its own diameter per step, many times over
    float lowest = 10;
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        lowest = std::min(lowest, Y(ball));
    }
    // -4.2 is the lowest point of the line, so a centre that ever gets below it has passed
    // through.
    EXPECT_GT(lowest, -4.2f);
}

}  // namespace

namespace {

enum class Intrusion { NewLine, MovedCollider, MovedKinematic, MovedStaticBody };

// The names are picked by the enumerator's value, so they must stay in the same order as
// Intrusion.
std::string IntrusionName(const ::testing::TestParamInfo<Intrusion>& info) {
    static const char* const names[] = {"newLine", "movedCollider", "movedKinematic", "movedStaticBody"};
    return names[static_cast<int>(info.param)];
}

class PhysicsWake : public ::testing::TestWithParam<Intrusion> {};

// Box2D updates no contact between a body at rest and one that is not dynamic.
TEST_P(PhysicsWake, ShapeAppearingOrMovedOntoASleepingBallWakesIt) {
    EngineHarness h;
    MakeEdge("floor", {{-3, 0}, {3, 0}});
    GameObject* ball = MakeBall("ball", {0, 0.5f});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    GameObject* intruder = nullptr;
    if (GetParam() != Intrusion::NewLine) {
        // The box starts at (2, 2), clear of the ball, so that the ball can fall asleep first.
        // Without a Rigidbody2D it stands for the plain moved collider.
        intruder = &MakeBox("paddle", {2, 2}, {0.4f, 0.4f})->gameObject();
        if (GetParam() == Intrusion::MovedKinematic) intruder->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
        if (GetParam() == Intrusion::MovedStaticBody) {
            intruder->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        }
    }
    ASSERT_TRUE(h.StepUntil([&] { return rb->IsSleeping(); }, 5));
    if (intruder) {
        // The box now covers x and y from 0 to 0.4 and overlaps the ball resting at (0, 0.16).
        intruder->transform().SetPosition({0.2f, 0.2f});
    } else {
        // At x = 0 the stroke passes at height 0.25, only 0.09 above the ball's centre, so it cuts
        // through the ball.
        MakeEdge("stroke", {{-1, 0.5f}, {1, 0}});
    }
    // A single step has to be enough, as a ball that woke later would hang asleep inside the shape
    // for some frames.
    h.Step();
    EXPECT_TRUE(rb->IsAwake());
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsWake,
                         ::testing::Values(Intrusion::NewLine, Intrusion::MovedCollider, Intrusion::MovedKinematic,
                                           Intrusion::MovedStaticBody),
                         IntrusionName);

}  // namespace
