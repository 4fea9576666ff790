/*
 * Turns an outline into polygons ready for Box2D in three stages. Clean first removes non-finite,
 * crowded and collinear points, then the outline is reversed if its signed area is negative,
 * because the convexity and ear tests below read a left turn as positive. A small convex outline
 * passes whole, and anything else is cut by ear clipping. Acceptable filters the result last,
 * since cutting can still yield slivers.
 */
#include "engine/physics/ConvexPieces.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kMinGap = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

// Twice the signed area of triangle o, a, b: positive when it turns counter-clockwise. For (0,0),
// (1,0), (0,1) it gives 1, and swapping the last two gives -1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

// Drops points too close to the previous one and points on a straight line with their neighbours.
std::vector<Vector2> Clean(const std::vector<Vector2>& in) {
    std::vector<Vector2> out;
    for (Vector2 v : in) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        if (out.empty() || Vector2::Distance(out.back(), v) >= kMinGap) out.push_back(v);
    }
    while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) < kMinGap) out.pop_back();
    for (size_t i = 0; out.size() >= 3 && i < out.size();) {
        Vector2 prev = out[(i + out.size() - 1) % out.size()];
        Vector2 next = out[(i + 1) % out.size()];
        if (std::fabs(Cross(prev, out[i], next)) < kMinArea) {
            out.erase(out.begin() + static_cast<long>(i));
            // Removing a point gives its neighbours a new corner that may now be straight too, so
            // the scan starts over.
            i = 0;
        } else {
            ++i;
        }
    }
    return out;
}

bool IsConvex(const std::vector<Vector2>& p) {  // counter-clockwise outline
    for (size_t i = 0; i < p.size(); ++i) {
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    }
    return true;
}

bool Acceptable(const std::vector<Vector2>& piece) {
    if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t j = i + 1; j < piece.size(); ++j) {
            if (Vector2::Distance(piece[i], piece[j]) < kMinGap) return false;
        }
    }
    return SignedArea(piece) > kMinArea;
}

// Points on the border count as inside, so an ear whose cut would run through another vertex is
// refused.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// An ear is a strictly convex corner whose triangle holds no other vertex; only then can it be cut
// off without crossing the rest of the outline.
bool IsEar(const std::vector<Vector2>& p, size_t i) {
    size_t n = p.size();
    Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
    if (Cross(a, b, c) <= 0) return false;
    for (size_t j = 0; j < n; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (InTriangle(p[j], a, b, c)) return false;
    }
    return true;
}

std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> triangles;
    // Each pass cuts one ear and removes its tip, so n points give n - 2 triangles: five points
    // lose two ears and the remaining three form the last triangle.
    while (p.size() > 3) {
        size_t n = p.size(), ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            if (IsEar(p, i)) ear = i;
        }
        if (ear == n) return triangles;  // crossing outline: keep what was cut so far
        triangles.push_back({p[(ear + n - 1) % n], p[ear], p[(ear + 1) % n]});
        p.erase(p.begin() + static_cast<long>(ear));
    }
    triangles.push_back(p);
    return triangles;
}
}  // namespace

std::vector<std::vector<Vector2>> SplitIntoConvexPieces(std::vector<Vector2> outline) {
    outline = Clean(outline);
    if (outline.size() < 3) return {};
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::vector<std::vector<Vector2>> pieces;
    if (IsConvex(outline) && outline.size() <= b2_maxPolygonVertices) {
        pieces.push_back(outline);
    } else {
        pieces = Triangulate(outline);
    }
    std::erase_if(pieces, [](const std::vector<Vector2>& piece) { return !Acceptable(piece); });
    return pieces;
}

}  // namespace engine
