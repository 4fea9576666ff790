// Strokes: where they may begin, which points they keep, and what a tap does instead.
#include <gtest/gtest.h>

#include "DrawLineSteps.h"
#include "engine/Time.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

namespace huefall::test {
namespace {

using engine::Vector2;

// Plays level 6 of episode 0 with a simulated finger and checks what each touch leaves behind.
// SetUp opens the level and starts play before each test. The tests then send touches through
// level.h and read the result from three places: the line drawing behind Lines(), its static
// handles to the current renderer and collider, and the scene objects named Line. These can differ
// on purpose: a tap inside the band leaves a Line object in the scene but adds nothing to
// lineRendererList.
class DrawLineStrokeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        level.Open(0, 6);
        level.StartPlay();
    }
    LevelHarness level;
};

// The band runs from -4 to 4 with both ends excluded. One screen pixel is 1/80 = 0.0125 units, so
// 4 - 0.0125 = 3.9875 is the outermost height that still starts a stroke.
struct BandCase {
    float y;
    bool starts;
};

// WithParamInterface is used because the fixture already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class DrawLineBandTest : public DrawLineStrokeFixture, public ::testing::WithParamInterface<BandCase> {};

// The three points share one height, so the stroke never enters or leaves the band on its way. A
// refused stroke must leave no Line object either, and since the finger moved a full unit per
// step, its release must not open the pause panel.
TEST_P(DrawLineBandTest, StrokeStartsOnlyStrictlyInsideTheBand) {
    const float y = GetParam().y;
    Stroke(level, {{-1, y}, {0, y}, {1, y}});
    EXPECT_EQ(Lines().lineRendererList.size(), GetParam().starts ? 1u : 0u);
    EXPECT_EQ(LineObjects(level).size(), GetParam().starts ? 1u : 0u);
    EXPECT_FALSE(level.Screen().resumePanel->activeSelf()) << "a stroke is no tap";
}

INSTANTIATE_TEST_SUITE_P(Heights, DrawLineBandTest,
                         ::testing::Values(BandCase{-4.0f, false}, BandCase{4.0f, false}, BandCase{-3.9875f, true},
                                           BandCase{3.9875f, true}, BandCase{0.0f, true}, BandCase{-4.5f, false}),
                         [](const auto& info) {
                             // Test names may not hold a minus sign or a decimal point, so -3.9875
                             // becomes -39875 and then "ym39875", while 4 becomes "y40000".
                             std::string name = std::to_string(static_cast<int>(info.param.y * 10000));
                             for (char& c : name) c = c == '-' ? 'm' : c;
                             return "y" + name;
                         });

struct MoveCase {
    float step;  // how far each move goes
    int kept;    // points the stroke keeps after the two at its start
};

class DrawLinePointFilterTest : public DrawLineStrokeFixture, public ::testing::WithParamInterface<MoveCase> {};

// Moves are measured in screen pixels of 1/80 world unit, so 8 px is exactly the 0.1 limit.
TEST_P(DrawLinePointFilterTest, PointsNoFartherThanATenthFromTheLastAreDropped) {
    // Touching down stores the start point twice, so the counts begin at 2 before the finger
    // moves.
    level.h.TouchDownWorld({0, 0});
    level.h.TouchMoveWorld({GetParam().step, 0});
    // Read while the finger is still down, because lifting it empties drawPoints. The point list,
    // the renderer and the collider must agree.
    EXPECT_EQ(static_cast<int>(Lines().drawPoints.size()), 2 + GetParam().kept);
    EXPECT_EQ(RendererPoints(), 2 + GetParam().kept);
    EXPECT_EQ(ColliderPoints(), 2 + GetParam().kept);
    level.h.TouchUpWorld({GetParam().step, 0});
}

// In pixels the steps are 4, 8, 9 and 40. The 8 px step lies on the limit and is dropped, leaving
// 2 points; the 9 px step is kept and gives 3.
INSTANTIATE_TEST_SUITE_P(Steps, DrawLinePointFilterTest,
                         ::testing::Values(MoveCase{0.05f, 0}, MoveCase{0.1f, 0}, MoveCase{0.1125f, 1}, MoveCase{0.5f, 1}));

TEST_F(DrawLineStrokeFixture, EachKeptPointGrowsRendererAndColliderByOne) {
    level.h.TouchDownWorld({-2, 1});
    EXPECT_EQ(RendererPoints(), 2);
    EXPECT_EQ(ColliderPoints(), 2);
    // Distance is taken from the last kept point. (-1.45, 1) is 0.05 from (-1.5, 1) and (0.05,
    // 0.05) is about 0.07 from (0, 0), so both are dropped and 2 + 4 = 6 points remain.
    const Vector2 path[] = {{-1.5f, 1}, {-1.45f, 1}, {-1, 0.5f}, {0, 0}, {0.05f, 0.05f}, {1, -0.5f}};
    for (Vector2 p : path) level.h.TouchMoveWorld(p);
    const engine::EdgeCollider2D& collider = *DrawLineRenderer::lineEdgeCollider;
    const engine::LineRenderer& renderer = *DrawLineRenderer::lineRenderer;
    ASSERT_EQ(collider.pointCount(), 6) << "two at the start and four of the six moves";
    ASSERT_EQ(renderer.positionCount(), 6);
    EXPECT_EQ(collider.points()[0], collider.points()[1]);
    EXPECT_EQ(renderer.GetPosition(0), renderer.GetPosition(1));
    const Vector2 kept[] = {{-2, 1}, {-2, 1}, {-1.5f, 1}, {-1, 0.5f}, {0, 0}, {1, -0.5f}};
    for (int i = 0; i < 6; ++i) {
        // The collider gets a small tolerance against the written coordinates, but the renderer
        // must equal the collider exactly.
        EXPECT_NEAR(collider.points()[static_cast<size_t>(i)].x, kept[i].x, 1e-5f) << i;
        EXPECT_NEAR(collider.points()[static_cast<size_t>(i)].y, kept[i].y, 1e-5f) << i;
        EXPECT_EQ(renderer.GetPosition(i), engine::Vector3(collider.points()[static_cast<size_t>(i)])) << i;
    }
    // Lifting the finger files the line in lineRendererList and resets the working state for the
    // next stroke.
    level.h.TouchUpWorld({1, -0.5f});
    EXPECT_EQ(Lines().lineRendererList.size(), 1u);
    EXPECT_TRUE(Lines().drawPoints.empty());
    EXPECT_FALSE(Lines().IsMousePressed());
}

TEST_F(DrawLineStrokeFixture, TapInsideTheBandPausesTheGame) {
    level.h.Tap({0.5f, -1});
    EXPECT_TRUE(level.Screen().resumePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Lines().lineRendererList.empty());
    EXPECT_EQ(LineObjects(level).size(), 1u) << "the tap's empty line stays in the scene";
}

// A tap draws nothing that stays: its empty line shows no dot and stops no ball, and a tap that
// starts no stroke leaves the lines drawn before as they were.
TEST_F(DrawLineStrokeFixture, ATapLeavesNoDotAndTouchesNoEarlierLine) {
    Stroke(level, {{-1, 1}, {0, 1}, {1, 1}});
    // The raw pointer is kept because the static handle moves on to another line as soon as a
    // later touch begins a stroke.
    engine::LineRenderer* drawn = DrawLineRenderer::lineRenderer.Get();
    ASSERT_NE(drawn, nullptr);
    const int drawnPoints = drawn->positionCount();
    level.h.Tap({0.5f, 4.5f});  // outside the band: no stroke starts
    EXPECT_EQ(drawn->positionCount(), drawnPoints);
    // No stroke began, so the handles still refer to the earlier line; a release that cleaned up
    // through them would wipe that line.
    EXPECT_TRUE(DrawLineRenderer::lineEdgeCollider->enabled());
    level.h.Tap({0.5f, -1});
    ASSERT_TRUE(level.Screen().resumePanel->activeSelf());
    EXPECT_NE(DrawLineRenderer::lineRenderer.Get(), drawn) << "the tap began a stroke of its own";
    // The count is 0 rather than -1, which shows that the tap's renderer still exists and has
    // merely been emptied.
    EXPECT_EQ(RendererPoints(), 0) << "the tap left a dot";
    EXPECT_FALSE(DrawLineRenderer::lineEdgeCollider->enabled());
    EXPECT_EQ(drawn->positionCount(), drawnPoints) << "the tap changed the line drawn before";
    EXPECT_EQ(Lines().lineRendererList.size(), 1u);
}

// The 0.1 move is dropped by the point filter, so the stroke still has just its two start points,
// too few for a line, and the release counts as a tap.
TEST_F(DrawLineStrokeFixture, TapThatMovesATenthOrLessIsStillATap) {
    level.h.TouchDownWorld({0, 0});
    level.h.TouchMoveWorld({0.1f, 0});
    level.h.TouchUpWorld({0.1f, 0});
    EXPECT_TRUE(level.Screen().resumePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// One condition that keeps a tap from pausing: before sets it up on the running level, and may be
// empty when the position alone is enough.
struct NoPauseCase {
    const char* name;
    std::function<void(LevelHarness&)> before;
    Vector2 at;
};

class DrawLineTapWithoutPauseTest : public DrawLineStrokeFixture, public ::testing::WithParamInterface<NoPauseCase> {};

TEST_P(DrawLineTapWithoutPauseTest, TapOpensNothing) {
    // A nullptr in the case table makes an empty std::function, and calling that would throw.
    if (GetParam().before) GetParam().before(level);
    level.h.Tap(GetParam().at);
    EXPECT_FALSE(level.Screen().resumePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The last three cases tap (0, 0), a spot inside the band where a tap normally pauses, so the
// condition set beforehand is what must prevent it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawLineTapWithoutPauseTest,
    ::testing::Values(
        NoPauseCase{"OutsideTheBand", nullptr, {0, -4.5f}},
        NoPauseCase{"WhileAPanelIsOpen", [](LevelHarness& l) { l.Screen().IsResumePanelEnabled = true; }, {0, 0}},
        NoPauseCase{"OverTheUserInterface", [](LevelHarness&) { Lines().brushPanel->SetActive(true); }, {0, 0}},
        NoPauseCase{"WhileTheTimerIsStopped", [](LevelHarness& l) { l.Screen().isTimerRunning = false; }, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same four points make a line while the timer runs. Here not even the empty object of a tap
// may appear, which shows that no stroke began.
TEST_F(DrawLineStrokeFixture, TouchesWhileTheTimerIsStoppedDrawNothing) {
    level.Screen().isTimerRunning = false;
    DrawLine(level);
    EXPECT_TRUE(LineObjects(level).empty());
    EXPECT_TRUE(Lines().lineRendererList.empty());
}

}  // namespace
}  // namespace huefall::test
