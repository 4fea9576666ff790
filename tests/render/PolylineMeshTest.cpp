#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "render/OffscreenCanvas.h"
#include "render/PolylineMesh.h"
#include "render/ShapeDrawer.h"
#include "support/ArtTestSupport.h"

namespace huefall {
namespace {

constexpr engine::Color kInk{0.1f, 0.1f, 0.15f};

class Stroke : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetRenderDrawColor(canvas.renderer(), 255, 255, 255, 255);
        SDL_RenderClear(canvas.renderer());
    }
    // How dark a pixel is: 0 paper, 255 ink.
    int Ink(float x, float y) const {
        const SDL_Color c = canvas.PixelAt(static_cast<int>(x), static_cast<int>(y));
        return std::clamp((255 - c.r) * 255 / (255 - 26), 0, 255);
    }
    OffscreenCanvas canvas{400, 400};
    ShapeDrawer shapes{canvas.renderer()};
};

// A finger's line: a point every 3 px along an arc, 16 px wide.
std::vector<SDL_FPoint> Arc(SDL_FPoint centre, float radius, float from, float to, float stepPx) {
    std::vector<SDL_FPoint> points;
    const int n = static_cast<int>(radius * (to - from) / stepPx);
    for (int i = 0; i <= n; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

TEST_F(Stroke, ADenseCurvedLineIsSolidAllAlongWithoutSlivers) {
    shapes.StrokePolyline(Arc({200, 200}, 120, 0.2f, 2.9f, 3), 16, 16, false, kInk);
    art_test::KeepPicture(canvas, "stroke-arc");
    for (float a = 0.25f; a < 2.85f; a += 0.004f) {
        for (float r : {114.0f, 117.0f, 120.0f, 123.0f, 126.0f}) {  // across the inner 12 of its 16 px
            const float x = 200 + r * std::cos(a), y = 200 + r * std::sin(a);
            ASSERT_GT(Ink(x, y), 240) << "gap at angle " << a << " radius " << r;
        }
    }
    for (float a = 0.3f; a < 2.8f; a += 0.05f) {
        EXPECT_EQ(Ink(200 + 131 * std::cos(a), 200 + 131 * std::sin(a)), 0) << "ink beyond the edge at " << a;
        EXPECT_EQ(Ink(200 + 109 * std::cos(a), 200 + 109 * std::sin(a)), 0) << "ink inside the bend at " << a;
    }
}

TEST_F(Stroke, EdgesFadeOverAPixelInsteadOfStepping) {
    // A shallow slope: a stepped edge would be all ink or all paper.
    shapes.StrokePolyline({{20, 100}, {380, 130}}, 20, 20, false, kInk);
    int partial = 0;
    for (int x = 40; x < 360; ++x) {
        for (int y = 100; y < 140; ++y) {
            const int ink = Ink(static_cast<float>(x), static_cast<float>(y));
            partial += ink > 30 && ink < 225;
        }
    }
    EXPECT_GT(partial, 320 * 1.2) << "about one part-covered pixel per column on each edge";
}

TEST_F(Stroke, SharpCornersStayWhereThePointsAreAndEndsAreRound) {
    // A right angle from sparse points, as a test or a tool draws: not curved away.
    shapes.StrokePolyline({{50, 300}, {300, 300}, {300, 50}}, 20, 20, false, kInk);
    EXPECT_GT(Ink(175, 300), 240);
    EXPECT_GT(Ink(175, 308), 240);
    EXPECT_EQ(Ink(175, 313), 0);
    EXPECT_GT(Ink(306, 306), 200);  // the outside of the corner is rounded, not cut
    EXPECT_EQ(Ink(310, 310), 0);    // ... and not square
    EXPECT_GT(Ink(43, 300), 240);   // round end, 7 px past the first point
    EXPECT_EQ(Ink(38, 292), 0);
}

TEST(PolylineSmoothing, CurvesOnlyGentleDenseJointsAndKeepsEveryPoint) {
    const std::vector<SDL_FPoint> dense = Arc({0, 0}, 100, 0, 1, 4);
    const std::vector<SDL_FPoint> smooth = PolylineMesh::Smoothed(dense, false, 1, 30);
    EXPECT_GT(smooth.size(), dense.size() * 2);
    size_t found = 0;  // the given points are all still on it, in order
    for (const SDL_FPoint& p : smooth) found += found < dense.size() && p.x == dense[found].x && p.y == dense[found].y;
    EXPECT_EQ(found, dense.size());
    for (const SDL_FPoint& p : smooth) EXPECT_NEAR(std::hypot(p.x, p.y), 100, 0.05);  // on the arc, not off it
    const std::vector<SDL_FPoint> corner{{0, 0}, {100, 0}, {100, 100}};
    EXPECT_EQ(PolylineMesh::Smoothed(corner, false, 1, 30).size(), 3u);
    EXPECT_TRUE(PolylineMesh::Build({}, 10, 10, false, {0, 0, 0, 255}).empty());
    EXPECT_FALSE(PolylineMesh::Build({{5, 5}}, 10, 10, false, {0, 0, 0, 255}).empty());  // a tap: a dot
}

}  // namespace
}  // namespace huefall
