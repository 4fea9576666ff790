#include <gtest/gtest.h>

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

std::vector<SDL_Vertex> Built(const Input& in) {
    return PolylineMesh::Build(in.points, in.startWidth, in.endWidth, in.loop, in.color);
}

const std::vector<SDL_Vertex>& Kept(StrokeMeshCache& cache, const void* line, const Input& in) {
    return cache.Mesh(line, in.points, in.startWidth, in.endWidth, in.loop, in.color).vertices;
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
        Kept(cache, &line, in);
        cache.EndFrame();
        change(in);
        const StrokeMeshCache::Entry& now = cache.Mesh(&line, in.points, in.startWidth, in.endWidth, in.loop, in.color);
        EXPECT_TRUE(SameVertices(now.vertices, Built(in))) << name;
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

}  // namespace
}  // namespace huefall
