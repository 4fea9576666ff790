/*
 * Checks the point list of a LineRenderer and its conversion to world space. The count has to be
 * set before single points are written, whereas SetPositions replaces count and points together.
 */
#include <gtest/gtest.h>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

TEST(LineRenderer, PositionsAreSetOneByOneOrAllAtOnceAndOnlyWithinTheCount) {
    EngineHarness h;
    auto* line = CreateGameObject("Line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    line->SetPositionCount(2);
    line->SetPosition(0, {1, 2});
    line->SetPosition(1, {3, 4});
    // Growing the line keeps the points it already has and adds the new one at the end.
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(1), (Vector3{3, 4}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{})) << "a new point starts at the origin";
    // Caught by hand because the exact message is part of what is checked.
    try {
        line->SetPosition(3, {0, 0});
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Line point 3 does not exist: the line has 3 points; set positionCount first.");
    }
    EXPECT_THROW(line->GetPosition(-1), std::out_of_range);
    EXPECT_THROW(line->SetPositionCount(-1), std::invalid_argument);

    line->SetPositions({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    EXPECT_EQ(line->positionCount(), 4);
    line->SetPositionCount(0);
    EXPECT_TRUE(line->positions().empty()) << "clearing a stroke";
}

TEST(LineRenderer, LocalPointsFollowTheObjectIntoTheWorld) {
    EngineHarness h;
    GameObject* parent = CreateGameObject("Bar");
    parent->transform().localPosition = {1, 1, 0};
    GameObject* o = CreateGameObject("Line", parent);
    o->transform().localScale = {2, 2, 1};
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0}, {1, 0.5f}});
    EXPECT_EQ(line->WorldPositions(), line->positions()) << "world space by default";
    line->useWorldSpace = false;
    // Each point is scaled by the line's own 2 and then moved by the parent's {1, 1}: {1, 0.5}
    // becomes {2, 1} and then {3, 2}.
    EXPECT_EQ(line->WorldPositions(), (std::vector<Vector3>{{1, 1}, {3, 2}}));
}
