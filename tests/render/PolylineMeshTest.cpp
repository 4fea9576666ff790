#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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


// A triangle as comparable numbers, so that meshes can be compared whatever order they come in.
using Corners = std::array<float, 18>;
std::vector<Corners> Triangles(const std::vector<SDL_Vertex>& v) {
    std::vector<Corners> out;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Corners t{};
        for (size_t k = 0; k < 3; ++k) {
            const SDL_Vertex& p = v[i + k];
            const float c[] = {p.position.x, p.position.y, float(p.color.r), float(p.color.g), float(p.color.b), float(p.color.a)};
            std::copy(std::begin(c), std::end(c), t.begin() + static_cast<std::ptrdiff_t>(6 * k));
        }
        out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Zigzag rows of a finger's points 7 px apart, turning sharply at the ends: gentle joints,
// sharp ones, and a point given twice.
std::vector<SDL_FPoint> Scribble(int count) {
    std::vector<SDL_FPoint> points;
    for (int i = 0; static_cast<int>(points.size()) < count; ++i) {
        const int row = i / 20, k = row % 2 == 0 ? i % 20 : 19 - i % 20;
        points.push_back({30 + 7.0f * static_cast<float>(k), 40 + 9.0f * static_cast<float>(row % 5) + 0.02f * static_cast<float>(k * k)});
        if (i == 33) points.push_back(points.back());
    }
    return points;
}

// However a line is cut into pieces, they hold exactly the triangles of the whole line once each.
TEST(PolylinePieces, PiecesMakeUpTheWholeLine) {
    const SDL_Color ink{10, 20, 30, 255};
    struct Case {
        const char* name;
        std::vector<SDL_FPoint> points;
        std::vector<size_t> cuts;  // inner points where one piece ends and the next begins
    };
    const std::vector<Case> cases = {
        {"dense arc", Arc({200, 200}, 120, 0.2f, 2.9f, 3), {1, 2, 40, 41, 43, 90}},
        {"curved between points", Arc({200, 200}, 300, 0.2f, 2.9f, 14), {1, 2, 10, 11, 30, 55}},
        {"scribble", Scribble(130), {5, 19, 20, 21, 33, 34, 35, 64, 128}},
        {"two points", {{10, 10}, {60, 30}}, {}},
        {"a corner", {{0, 0}, {100, 0}, {100, 100}}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<size_t> ends = c.cuts;
        ends.insert(ends.begin(), 0);
        ends.push_back(c.points.size() - 1);
        std::vector<SDL_Vertex> pieces;
        for (size_t i = 0; i + 1 < ends.size(); ++i) {
            const auto piece = PolylineMesh::Piece(c.points, ends[i], ends[i + 1], 12, ink);
            pieces.insert(pieces.end(), piece.begin(), piece.end());
        }
        const auto whole = PolylineMesh::Build(c.points, 12, 12, false, ink);
        ASSERT_FALSE(whole.empty()) << c.name;
        EXPECT_TRUE(Triangles(pieces) == Triangles(whole)) << c.name;
        const auto one = PolylineMesh::Piece(c.points, 0, c.points.size() - 1, 12, ink);
        EXPECT_TRUE(Triangles(one) == Triangles(whole)) << c.name << ": as one piece";
    }
}

// A piece that ends two points before the last is the same whatever comes after; one point
// nearer, the next point still bends its end.
TEST(PolylinePieces, APieceTwoPointsShortOfTheEndStaysAsTheLineGrows) {
    const SDL_Color ink{10, 20, 30, 255};
    const std::vector<SDL_FPoint> all = Arc({200, 200}, 300, 0.2f, 2.9f, 14);  // far enough apart to be curved between
    const std::vector<SDL_FPoint> start(all.begin(), all.begin() + 43);
    EXPECT_TRUE(Triangles(PolylineMesh::Piece(start, 20, 40, 12, ink)) == Triangles(PolylineMesh::Piece(all, 20, 40, 12, ink)));
    EXPECT_FALSE(Triangles(PolylineMesh::Piece(start, 20, 41, 12, ink)) == Triangles(PolylineMesh::Piece(all, 20, 41, 12, ink)));
}

}  // namespace
}  // namespace huefall
