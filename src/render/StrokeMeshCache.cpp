#include "render/StrokeMeshCache.h"

#include <algorithm>

#include "render/PolylineMesh.h"

namespace huefall {

bool StrokeMeshCache::Entry::Same(const std::vector<SDL_FPoint>& p, float w0, float w1, bool l, SDL_Color c) const {
    const bool samePoints = std::equal(points.begin(), points.end(), p.begin(), p.end(),
                                       [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; });
    return samePoints && startWidth == w0 && endWidth == w1 && loop == l && color.r == c.r && color.g == c.g &&
           color.b == c.b && color.a == c.a;
}

StrokeMeshCache::Entry& StrokeMeshCache::Mesh(const void* line, const std::vector<SDL_FPoint>& points, float startWidth,
                                              float endWidth, bool loop, SDL_Color color) {
    Entry& entry = entries_[line];
    // A fresh entry never matches: its usedInFrame is 0 and frames start at 1.
    entry.settled = entry.usedInFrame != 0 && entry.Same(points, startWidth, endWidth, loop, color);
    if (!entry.settled) {
        entry.points = points;
        entry.startWidth = startWidth;
        entry.endWidth = endWidth;
        entry.loop = loop;
        entry.color = color;
        entry.vertices = PolylineMesh::Build(points, startWidth, endWidth, loop, color);
        entry.picture = {};
    }
    entry.usedInFrame = frame_;
    return entry;
}

void StrokeMeshCache::EndFrame() {
    std::erase_if(entries_, [this](const auto& e) { return e.second.usedInFrame != frame_; });
    ++frame_;
}

}  // namespace huefall
