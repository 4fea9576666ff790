/*
 * Builds a triangle list with soft edges for a line of varying width, closed or open. Build first
 * has Smoothed put curve points between the given ones, then measures the distance along the
 * result to find the width at each point. Mesh collects the triangles: a quad for each stretch,
 * then discs at the ends and where the line bends. Each shape has a solid core and a rim that
 * fades to transparent, so the edges look smooth without a texture.
 */
#include "app/PolylineMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huefall {
namespace {

constexpr float kFringe = 1.0f;  // pixels of fading edge

float Length(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only steer its direction there.
// With 0, 10, 20 and 30 on one axis and t = 0.5 the result is 15, so evenly spaced points on a
// straight line stay on it.
SDL_FPoint CatmullRom(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, SDL_FPoint p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

class Mesh {
public:
    // The transparent colour keeps the same red, green and blue, so the rim fades in alpha only
    // and does not shift towards black.
    explicit Mesh(SDL_Color color) : solid_(color), clear_{color.r, color.g, color.b, 0} {}

    // A quad from a to b, half widths ha and hb, with its fringe on both long sides.
    void Segment(SDL_FPoint a, SDL_FPoint b, float ha, float hb) {
        const float len = Length(a, b);
        // Two equal points have no direction, and the normal below would divide by zero.
        if (len <= 0) return;
        const SDL_FPoint n{-(b.y - a.y) / len, (b.x - a.x) / len};
        auto at = [&](SDL_FPoint p, float d) { return SDL_FPoint{p.x + n.x * d, p.y + n.y * d}; };
        Quad(at(a, ha), at(b, hb), at(b, -hb), at(a, -ha), solid_, solid_);
        Quad(at(a, ha + kFringe), at(b, hb + kFringe), at(b, hb), at(a, ha), clear_, solid_);
        Quad(at(a, -ha - kFringe), at(b, -hb - kFringe), at(b, -hb), at(a, -ha), clear_, solid_);
    }

    // A round disc of radius r with its fringe.
    void Disc(SDL_FPoint c, float r) {
        // Larger discs get more sides, within limits: radius 4 gives 6, raised to 12; radius 20
        // gives 30; radius 100 gives 150, cut to 64.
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
        // Both triangles share the diagonal from p0 to p2, so the corners must be passed in order
        // around the quad.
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

std::vector<SDL_FPoint> PolylineMesh::Smoothed(const std::vector<SDL_FPoint>& points, bool loop, float spacing) {
    const size_t n = points.size();
    if (n < 3) return points;
    auto point = [&](long i) {
        const long count = static_cast<long>(n);
        // The remainder of a negative number is negative in C++, so the count is added and the
        // remainder taken again. With 5 points, index -1 becomes 4, the last point.
        if (loop) return points[static_cast<size_t>(((i % count) + count) % count)];
        // An open line has no neighbour beyond its ends, so the end point stands in for it.
        return points[static_cast<size_t>(std::clamp(i, 0L, count - 1))];
    };
    std::vector<SDL_FPoint> out;
    const long segments = static_cast<long>(loop ? n : n - 1);
    for (long i = 0; i < segments; ++i) {
        const SDL_FPoint p1 = point(i), p2 = point(i + 1);
        out.push_back(p1);
        // A stretch of 50 pixels with spacing 8 gives 6 steps, so 5 points are added between its
        // ends. The cap of 16 bounds the mesh size for long stretches.
        const int steps = std::clamp(static_cast<int>(Length(p1, p2) / std::max(spacing, 1.0f)), 1, 16);
        for (int k = 1; k < steps; ++k) {
            out.push_back(CatmullRom(point(i - 1), p1, p2, point(i + 2), static_cast<float>(k) / static_cast<float>(steps)));
        }
    }
    // Each stretch adds only its starting point, so an open line still lacks its last one. A loop
    // is closed by Build instead.
    if (!loop) out.push_back(points.back());
    return out;
}

std::vector<SDL_Vertex> PolylineMesh::Build(const std::vector<SDL_FPoint>& input, float startWidth, float endWidth, bool loop,
                                            SDL_Color color) {
    const float widest = std::max(startWidth, endWidth);
    std::vector<SDL_FPoint> points = Smoothed(input, loop && input.size() > 2, std::max(2.0f, widest / 2));
    if (loop && input.size() > 2) points.push_back(points.front());
    Mesh mesh(color);
    if (points.empty() || widest <= 0) return {};
    std::vector<float> along{0};
    for (size_t i = 1; i < points.size(); ++i) along.push_back(along.back() + Length(points[i - 1], points[i]));
    const float total = along.back();
    auto halfWidth = [&](size_t i) {
        // The width follows distance, not point count, so uneven spacing does not distort the
        // taper. From width 10 to 4, the half width midway is 3.5. When all points coincide, total
        // is 0 and the start width is used.
        const float t = total > 0 ? along[i] / total : 0;
        return 0.5f * (startWidth + (endWidth - startWidth) * t);
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) mesh.Segment(points[i], points[i + 1], halfWidth(i), halfWidth(i + 1));
    // Round joints where the line bends, and round ends.
    for (size_t i = 0; i < points.size(); ++i) {
        const bool end = i == 0 || i + 1 == points.size();
        // The last point of a closed loop repeats the first, which already has its disc; a second
        // one would darken a translucent line there.
        if (loop && i + 1 == points.size()) continue;
        bool bends = end;
        if (!end) {
            const SDL_FPoint a = points[i - 1], b = points[i], c = points[i + 1];
            const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const float dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
            // The turn is measured as an angle, so it does not depend on the lengths of the
            // stretches. A straight run gives 0 and needs no disc, a full reversal gives pi, and
            // the limit is a little over one degree.
            bends = std::abs(std::atan2(cross, dot)) > 0.02f;
        }
        if (bends && halfWidth(i) >= 0.5f) mesh.Disc(points[i], halfWidth(i));
    }
    // A member is not moved out of a local object by a plain return, so without std::move the
    // vertices would be copied.
    return std::move(mesh.vertices);
}

}  // namespace huefall
