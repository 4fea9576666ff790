/*
 * Checks that the mesh kept for a line from frame to frame equals one built from scratch out of
 * the same input. The tests draw a line through the cache, end the frame and draw it again under
 * the same key, the address of a local variable, with the input changed, extended or left as it
 * was. Fresh meshes from PolylineMesh::Build are the yardstick. Where the cache splits a growing
 * line into pieces, triangles are sorted before comparing, and data pointers show which pieces
 * were left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "render/PolylineMesh.h"
#include "render/StrokeMeshCache.h"

namespace huefall {
namespace {

struct Input {
    std::vector<SDL_FPoint> points{{10, 10}, {40, 12}, {70, 20}, {90, 45}};
    float startWidth = 8, endWidth = 8;
    bool loop = false;
    SDL_Color color{20, 40, 200, 255};
};

// Vertices are compared one by one, in order and with exact float equality. Texture coordinates
// are left out.
bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const SDL_Vertex &p = a[i], &q = b[i];
        if (p.position.x != q.position.x || p.position.y != q.position.y || p.color.r != q.color.r ||
            p.color.g != q.color.g || p.color.b != q.color.b || p.color.a != q.color.a) {
            return false;
        }
    }
    return true;
}

// The triangles as comparable numbers, whatever order they come in.
std::vector<std::array<float, 18>> Sorted(const std::vector<SDL_Vertex>& v) {
    std::vector<std::array<float, 18>> out;
    // Three vertices in a row make one triangle; one or two left over at the end are not copied.
    // Inside a triangle the corner order still counts, so the same corners starting elsewhere
    // compare as different.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        std::array<float, 18> t{};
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

std::vector<SDL_Vertex> Built(const Input& in) {
    return PolylineMesh::Build(in.points, in.startWidth, in.endWidth, in.loop, in.color);
}

std::vector<SDL_Vertex> Kept(StrokeMeshCache& cache, const void* line, const Input& in) {
    return cache.Mesh(line, in.points, in.startWidth, in.endWidth, in.loop, in.color).Vertices();
}

// Whatever changes between two frames, the kept mesh is the one the line has now.
TEST(StrokeMeshCache, AChangedLineIsDrawnAsItIsNow) {
    const std::vector<std::pair<const char*, std::function<void(Input&)>>> changes = {
        {"nothing", [](Input&) {}},
        {"a point moved", [](Input& in) { in.points[1].y += 3; }},
        {"a point added", [](Input& in) { in.points.push_back({120, 50}); }},
        {"a point dropped", [](Input& in) { in.points.pop_back(); }},
        {"the start width", [](Input& in) { in.startWidth = 4; }},
        {"the end width", [](Input& in) { in.endWidth = 14; }},
        {"closed", [](Input& in) { in.loop = true; }},
        {"the colour", [](Input& in) { in.color.g = 90; }},
        {"faded", [](Input& in) { in.color.a = 100; }},
    };
    for (const auto& [name, change] : changes) {
        StrokeMeshCache cache;
        Input in;
        const int line = 0;
        // Fills the cache with the unchanged line, so the second call below meets an entry that is
        // already there.
        Kept(cache, &line, in);
        cache.EndFrame();
        change(in);
        const StrokeMeshCache::Entry& now = cache.Mesh(&line, in.points, in.startWidth, in.endWidth, in.loop, in.color);
        EXPECT_TRUE(SameVertices(now.Vertices(), Built(in))) << name;
        // name is a const char*, so it is made a std::string to compare the text rather than the
        // pointers. Only the unchanged input may come back settled.
        EXPECT_EQ(now.settled, std::string(name) == "nothing") << name;
    }
}

// Two lines drawn in the same frames keep their own meshes.
TEST(StrokeMeshCache, EachLineKeepsItsOwnMesh) {
    StrokeMeshCache cache;
    Input first, second;
    second.points = {{200, 200}, {260, 230}};
    second.color = {250, 10, 10, 255};
    const int a = 0, b = 0;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(SameVertices(Kept(cache, &a, first), Built(first))) << frame;
        EXPECT_TRUE(SameVertices(Kept(cache, &b, second), Built(second))) << frame;
        cache.EndFrame();
    }
}


// A line drawn a point a frame: the pieces that can no longer change are kept as they were, only
// the last is built again, and together they are always the line as it is now.
TEST(StrokeMeshCache, AGrowingLineBuildsOnlyItsLastPiece) {
    StrokeMeshCache cache;
    Input in;
    in.points.clear();
    const int line = 0;
    std::vector<const SDL_Vertex*> kept;  // where each finished piece's triangles are
    const size_t total = 3 * StrokeMeshCache::kPiecePoints + 10;
    for (size_t i = 0; i < total; ++i) {
        // The points run to and fro in rows of 90, 3 apart, and the rows are 11 apart, more than
        // the stroke's width of 8. Point 89 is at (272, 10); point 90 starts the next row at 280 -
        // 5 = 275, y 21, and that row runs back to the left.
        const float x = 5 + 3.0f * static_cast<float>(i % 90), y = 10 + 11.0f * static_cast<float>(i / 90);
        in.points.push_back({i / 90 % 2 ? 280 - x : x, y});
        const StrokeMeshCache::Entry& now = cache.Mesh(&line, in.points, in.startWidth, in.endWidth, in.loop, in.color);
        cache.EndFrame();
        // With n points, (n - 3) / kPiecePoints pieces are finished, so the first is finished when
        // n reaches kPiecePoints + 3. The check for 3 keeps the unsigned subtraction from wrapping
        // on the first two points.
        const size_t finished = in.points.size() >= 3 ? (in.points.size() - 3) / StrokeMeshCache::kPiecePoints : 0;
        ASSERT_EQ(now.pieces.size(), finished + 1) << i;
        for (size_t k = 0; k < finished; ++k) {
            ASSERT_TRUE(now.pieces[k].finished);
            if (k < kept.size()) {
                // The same address means the vertex storage was not replaced, which comparing the
                // values could not show.
                EXPECT_EQ(now.pieces[k].vertices.data(), kept[k]) << "piece " << k << " built again at point " << i;
            } else {
                kept.push_back(now.pieces[k].vertices.data());
            }
        }
        EXPECT_FALSE(now.pieces.back().finished);
        if (i % 17 == 0 || i + 1 == total) {
            EXPECT_TRUE(Sorted(now.Vertices()) == Sorted(Built(in))) << "at point " << i;
        }
    }
    EXPECT_EQ(kept.size(), 3u);
    in.points[5].y += 4;  // not growth: all of it is built again
    const StrokeMeshCache::Entry& moved = cache.Mesh(&line, in.points, in.startWidth, in.endWidth, in.loop, in.color);
    EXPECT_NE(moved.pieces.front().vertices.data(), kept.front());
    EXPECT_TRUE(Sorted(moved.Vertices()) == Sorted(Built(in)));
}

// A line whose width changes along it, or that closes, is one piece built whenever it changes.
TEST(StrokeMeshCache, ATaperedOrClosedLineIsOnePiece) {
    for (const bool tapered : {true, false}) {
        StrokeMeshCache cache;
        Input in;
        in.points.clear();
        // The first round narrows from 8 to 3 and stays open, the second is 8 wide throughout and
        // closes, so each property is tried alone.
        in.endWidth = tapered ? 3 : in.startWidth;
        in.loop = !tapered;
        const int line = 0;
        // Long enough for an even, open line to have a finished piece: (2 * kPiecePoints - 3) /
        // kPiecePoints is 1. Here the count must stay at one piece.
        for (int i = 0; i < 2 * static_cast<int>(StrokeMeshCache::kPiecePoints); ++i) {
            in.points.push_back({10 + 2.0f * static_cast<float>(i), 50 + 20 * std::sin(0.1f * static_cast<float>(i))});
            const StrokeMeshCache::Entry& now = cache.Mesh(&line, in.points, in.startWidth, in.endWidth, in.loop, in.color);
            cache.EndFrame();
            ASSERT_EQ(now.pieces.size(), 1u);
            ASSERT_TRUE(SameVertices(now.pieces.front().vertices, Built(in))) << i;
        }
    }
}

}  // namespace
}  // namespace huefall
