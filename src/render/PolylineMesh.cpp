#include "render/PolylineMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huefall {
namespace {

constexpr float kFringe = 1.0f;  // pixels of fading edge
// Joints bending more than this (the cosine of half the turn) are rounded with a disc; gentler
// ones are mitred, which looks the same there.
constexpr float kRoundBelow = 0.97f;
// Smoothing: only joints turning less than this (radians) between pieces no longer than this
// many line widths.
constexpr float kCurveBelow = 0.8f;
constexpr float kDensePoints = 3.0f;

float Length(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

SDL_FPoint CatmullRom(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, SDL_FPoint p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

class Mesh {
public:
    explicit Mesh(SDL_Color color) : solid_(color), clear_{color.r, color.g, color.b, 0} {}

    // The piece from a to b; oa and ob point from the centre line to its left edge (their
    // length is the half width there), shared with the neighbouring pieces so that the pieces
    // meet without slivers.
    void Segment(SDL_FPoint a, SDL_FPoint b, SDL_FPoint oa, SDL_FPoint ob) {
        auto at = [](SDL_FPoint p, SDL_FPoint o, float k) { return SDL_FPoint{p.x + o.x * k, p.y + o.y * k}; };
        const float fa = 1 + kFringe / std::max(0.5f, std::hypot(oa.x, oa.y));
        const float fb = 1 + kFringe / std::max(0.5f, std::hypot(ob.x, ob.y));
        Quad(at(a, oa, 1), at(b, ob, 1), at(b, ob, -1), at(a, oa, -1), solid_, solid_);
        Quad(at(a, oa, fa), at(b, ob, fb), at(b, ob, 1), at(a, oa, 1), clear_, solid_);
        Quad(at(a, oa, -fa), at(b, ob, -fb), at(b, ob, -1), at(a, oa, -1), clear_, solid_);
    }

    // A round disc of radius r with its fringe.
    void Disc(SDL_FPoint c, float r) {
        const int sides = std::clamp(static_cast<int>(r * 1.5f), 12, 64);
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
            const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(sides);
            const SDL_FPoint d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
            auto out = [&](SDL_FPoint d, float k) { return SDL_FPoint{c.x + d.x * k, c.y + d.y * k}; };
            Triangle(c, solid_, out(d0, r), solid_, out(d1, r), solid_);
            Quad(out(d0, r + kFringe), out(d1, r + kFringe), out(d1, r), out(d0, r), clear_, solid_);
        }
    }

    std::vector<SDL_Vertex> vertices;

private:
    // Corners in order; the first two take `outer`, the last two `inner`.
    void Quad(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, SDL_FPoint p3, SDL_Color outer, SDL_Color inner) {
        Triangle(p0, outer, p1, outer, p2, inner);
        Triangle(p0, outer, p2, inner, p3, inner);
    }
    void Triangle(SDL_FPoint a, SDL_Color ca, SDL_FPoint b, SDL_Color cb, SDL_FPoint c, SDL_Color cc) {
        vertices.push_back({a, ca, {0, 0}});
        vertices.push_back({b, cb, {0, 0}});
        vertices.push_back({c, cc, {0, 0}});
    }
    SDL_Color solid_, clear_;
};

}  // namespace

std::vector<SDL_FPoint> PolylineMesh::Smoothed(const std::vector<SDL_FPoint>& points, bool loop, float spacing,
                                              float longest, std::vector<size_t>* at) {
    const size_t n = points.size();
    if (at) at->clear();
    if (n < 3) {
        if (at) for (size_t i = 0; i < n; ++i) at->push_back(i);
        return points;
    }
    const long count = static_cast<long>(n);
    auto point = [&](long i) {
        if (loop) return points[static_cast<size_t>(((i % count) + count) % count)];
        return points[static_cast<size_t>(std::clamp(i, 0L, count - 1))];
    };
    // A joint is curved through only where a finger's dense points bend gently; a long straight
    // piece or a sharp corner is drawn as it is, so the picture stays on what balls roll along.
    auto curved = [&](long i) {
        if (!loop && (i <= 0 || i >= count - 1)) return false;
        const SDL_FPoint a = point(i - 1), b = point(i), c = point(i + 1);
        if (Length(a, b) > longest || Length(b, c) > longest) return false;
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const float dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
        return std::abs(std::atan2(cross, dot)) < kCurveBelow;
    };
    std::vector<SDL_FPoint> out;
    const long segments = loop ? count : count - 1;
    for (long i = 0; i < segments; ++i) {
        const SDL_FPoint p1 = point(i), p2 = point(i + 1);
        if (at) at->push_back(out.size());
        out.push_back(p1);
        const bool bendStart = curved(i), bendEnd = curved(i + 1);
        if (!bendStart && !bendEnd) continue;
        // A straight end: the tangent there runs along the piece itself.
        const SDL_FPoint p0 = bendStart ? point(i - 1) : SDL_FPoint{2 * p1.x - p2.x, 2 * p1.y - p2.y};
        const SDL_FPoint p3 = bendEnd ? point(i + 2) : SDL_FPoint{2 * p2.x - p1.x, 2 * p2.y - p1.y};
        const int steps = std::clamp(static_cast<int>(Length(p1, p2) / std::max(spacing, 1.0f)), 1, 16);
        for (int k = 1; k < steps; ++k) out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(steps)));
    }
    if (!loop) {
        if (at) at->push_back(out.size());
        out.push_back(points.back());
    }
    return out;
}

namespace {

// Which of a smoothed path's pieces and joint discs a mesh takes.
struct Span {
    size_t firstPiece = 0, endPiece = 0;  // pieces i to i + 1 for i in [firstPiece, endPiece)
    size_t firstDisc = 0, endDisc = 0;    // discs at points [firstDisc, endDisc)
};

float SpacingFor(float widest) { return std::max(2.0f, widest / 2); }
float LongestFor(float widest) { return std::max(kDensePoints * widest, 4.0f); }

std::vector<SDL_Vertex> MeshAlong(const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, bool loop,
                                  SDL_Color color, const Span& span) {
    Mesh mesh(color);
    std::vector<float> along{0};
    for (size_t i = 1; i < points.size(); ++i) along.push_back(along.back() + Length(points[i - 1], points[i]));
    const float total = along.back();
    auto halfWidth = [&](size_t i) {
        const float t = total > 0 ? along[i] / total : 0;
        return 0.5f * (startWidth + (endWidth - startWidth) * t);
    };
    const size_t last = points.size() - 1;
    auto normal = [&](size_t i) {  // left of the piece from point i to i + 1
        const float len = std::max(Length(points[i], points[i + 1]), 1e-6f);
        return SDL_FPoint{-(points[i + 1].y - points[i].y) / len, (points[i + 1].x - points[i].x) / len};
    };
    // Pieces meeting at a gentle joint share its mitred edge points; at an end or a sharp bend
    // each piece keeps its own square edge and a round disc covers the joint.
    std::vector<SDL_FPoint> mitre(points.size());
    std::vector<bool> sharp(points.size(), true);
    auto join = [&](size_t i, SDL_FPoint n0, SDL_FPoint n1) {
        SDL_FPoint m{n0.x + n1.x, n0.y + n1.y};
        const float ml = std::hypot(m.x, m.y);
        if (ml < 1e-3f) return;  // the line turns straight back
        m = {m.x / ml, m.y / ml};
        const float cosHalf = m.x * n1.x + m.y * n1.y;
        if (cosHalf < kRoundBelow) return;
        sharp[i] = false;
        const float k = halfWidth(i) / cosHalf;
        mitre[i] = {m.x * k, m.y * k};
    };
    for (size_t i = 1; i < last; ++i) join(i, normal(i - 1), normal(i));
    const bool closed = loop && last > 1;  // the closing point is the first: one shared joint
    if (closed) {
        join(0, normal(last - 1), normal(0));
        sharp[last] = sharp[0];
        mitre[last] = mitre[0];
    }
    for (size_t i = span.firstPiece; i < std::min(span.endPiece, last); ++i) {
        if (Length(points[i], points[i + 1]) <= 0) continue;
        const SDL_FPoint n = normal(i);
        const SDL_FPoint own0{n.x * halfWidth(i), n.y * halfWidth(i)}, own1{n.x * halfWidth(i + 1), n.y * halfWidth(i + 1)};
        mesh.Segment(points[i], points[i + 1], sharp[i] ? own0 : mitre[i], sharp[i + 1] ? own1 : mitre[i + 1]);
    }
    for (size_t i = span.firstDisc; i < std::min(span.endDisc, last + 1); ++i) {
        if (sharp[i] && halfWidth(i) >= 0.5f && !(closed && i == last)) mesh.Disc(points[i], halfWidth(i));
    }
    return std::move(mesh.vertices);
}

}  // namespace

std::vector<SDL_Vertex> PolylineMesh::Build(const std::vector<SDL_FPoint>& input, float startWidth, float endWidth, bool loop,
                                            SDL_Color color) {
    const float widest = std::max(startWidth, endWidth);
    std::vector<SDL_FPoint> points = Smoothed(input, loop && input.size() > 2, SpacingFor(widest), LongestFor(widest));
    if (loop && input.size() > 2) points.push_back(points.front());
    if (points.empty() || widest <= 0) return {};
    return MeshAlong(points, startWidth, endWidth, loop, color, {0, points.size(), 0, points.size()});
}

std::vector<SDL_Vertex> PolylineMesh::Piece(const std::vector<SDL_FPoint>& input, size_t from, size_t to, float width,
                                            SDL_Color color) {
    if (input.empty() || width <= 0) return {};
    to = std::min(to, input.size() - 1);
    if (from > to) return {};
    // Smoothing a point looks at its neighbours; a joint's mitre at the pieces on either side.
    const size_t lo = from >= 2 ? from - 2 : 0, hi = std::min(to + 2, input.size() - 1);
    const std::vector<SDL_FPoint> window(input.begin() + static_cast<std::ptrdiff_t>(lo),
                                         input.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
    std::vector<size_t> at;
    const std::vector<SDL_FPoint> points = Smoothed(window, false, SpacingFor(width), LongestFor(width), &at);
    const size_t first = at[from - lo], end = at[to - lo];
    const bool lineEnd = to == input.size() - 1;
    return MeshAlong(points, width, width, false, color, {first, end, first, lineEnd ? end + 1 : end});
}

}  // namespace huefall
