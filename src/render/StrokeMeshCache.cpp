/*
 * Decides for each line whether last frame's triangles can be reused, extended or must be rebuilt.
 * Mesh compares the new points and look with the stored entry, keyed by the line's address, and
 * calls Build unless they match. EndFrame must run once after all lines of a frame are drawn,
 * because the frame stamps decide which entries survive. A returned entry stays valid until its
 * line is dropped there.
 */
#include "render/StrokeMeshCache.h"

#include <algorithm>

#include "render/PolylineMesh.h"

namespace huefall {
namespace {

bool SamePoint(SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; }

bool SameLook(const StrokeMeshCache::Entry& e, float w0, float w1, bool l, SDL_Color c) {
    return e.startWidth == w0 && e.endWidth == w1 && e.loop == l && e.color.r == c.r && e.color.g == c.g &&
           e.color.b == c.b && e.color.a == c.a;
}

// A line whose width changes along it, or that closes, changes everywhere when it gains a point.
bool InPieces(const StrokeMeshCache::Entry& e) { return !e.loop && e.startWidth == e.endWidth; }

}  // namespace

// This form of std::equal compares lengths too, so a line that lost or gained points does not
// match.
bool StrokeMeshCache::Entry::Same(const std::vector<SDL_FPoint>& p, float w0, float w1, bool l, SDL_Color c) const {
    return SameLook(*this, w0, w1, l, c) && std::equal(points.begin(), points.end(), p.begin(), p.end(), SamePoint);
}

// The size test must come first: this std::equal reads as many points from p as are stored, and
// would run past a shorter p.
bool StrokeMeshCache::Entry::GrowsInto(const std::vector<SDL_FPoint>& p, float w0, float w1, bool l, SDL_Color c) const {
    return SameLook(*this, w0, w1, l, c) && p.size() > points.size() &&
           std::equal(points.begin(), points.end(), p.begin(), SamePoint);
}

std::vector<SDL_Vertex> StrokeMeshCache::Entry::Vertices() const {
    std::vector<SDL_Vertex> all;
    for (const Piece& piece : pieces) all.insert(all.end(), piece.vertices.begin(), piece.vertices.end());
    return all;
}

StrokeMeshCache::Entry& StrokeMeshCache::Mesh(const void* line, const std::vector<SDL_FPoint>& points, float startWidth,
                                              float endWidth, bool loop, SDL_Color color) {
    Entry& entry = entries_[line];
    // A fresh entry never matches: its usedInFrame is 0 and frames start at 1.
    const bool known = entry.usedInFrame != 0;
    entry.settled = known && entry.Same(points, startWidth, endWidth, loop, color);
    if (!entry.settled) {
        // Has to be worked out before the stored points are overwritten below.
        const bool grows = known && entry.GrowsInto(points, startWidth, endWidth, loop, color);
        entry.points = points;
        entry.startWidth = startWidth;
        entry.endWidth = endWidth;
        entry.loop = loop;
        entry.color = color;
        Build(entry, grows);
    }
    entry.usedInFrame = frame_;
    return entry;
}

void StrokeMeshCache::Build(Entry& e, bool keepFinished) {
    if (!keepFinished) {
        e.pieces.clear();
        // The picture shows the old pieces, so it is cleared together with them and their count.
        e.picture = {};
        e.pictured = 0;
    }
    // The open piece at the end was built without the new points, so it is made again.
    if (!e.pieces.empty() && !e.pieces.back().finished) e.pieces.pop_back();
    if (!InPieces(e)) {
        e.pieces.push_back({PolylineMesh::Build(e.points, e.startWidth, e.endWidth, e.loop, e.color), {}, false});
        return;
    }
    // A piece is finished once the points it looks at past its end are there.
    const size_t n = e.points.size(), finished = n >= 3 ? (n - 3) / kPiecePoints : 0;
    while (e.pieces.size() < finished) {
        // Neighbouring pieces share an end point. With 70 points there are finished pieces 0 to 32
        // and 32 to 64, and an open one from 64 to 69.
        const size_t from = e.pieces.size() * kPiecePoints;
        e.pieces.push_back({PolylineMesh::Piece(e.points, from, from + kPiecePoints, e.startWidth, e.color), {}, true});
    }
    // The maximum keeps the last index at 0 for a line without points.
    e.pieces.push_back({PolylineMesh::Piece(e.points, finished * kPiecePoints, std::max<size_t>(n, 1) - 1, e.startWidth, e.color), {}, false});
}

void StrokeMeshCache::EndFrame() {
    // Compares against the frame just drawn, so it must happen before the counter moves on.
    std::erase_if(entries_, [this](const auto& e) { return e.second.usedInFrame != frame_; });
    ++frame_;
}

}  // namespace huefall
