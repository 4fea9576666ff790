/*
 * Turns shapes into vertex lists and hands them to SDL as untextured triangles. Ellipses, boxes
 * and pies are first reduced to a list of outline points, which FillPolygon cuts into a fan;
 * strokes get their triangles from PolylineMesh instead. Both paths end in Draw, which sets the
 * blend mode itself, so callers need not prepare the renderer. Colours are converted to bytes once
 * per shape and shared by its vertices.
 */
#include "render/ShapeDrawer.h"

#include "render/PolylineMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huefall {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Rotates about the origin, so callers turn an offset first and add the centre afterwards. With y
// pointing down a positive angle is clockwise: (1, 0) turned by 90 degrees becomes (0, 1), which
// is below.
SDL_FPoint Turned(SDL_FPoint p, float degrees) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Enough sides that the outline looks round at this size.
int SidesFor(float radius) { return std::clamp(static_cast<int>(radius * 1.5f), 12, 96); }

}  // namespace

SDL_Color ShapeDrawer::ToSdl(engine::Color c) {
    // Clamping comes before the cast, since a channel above 1 would otherwise wrap in a Uint8. 0.5
    // becomes 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void ShapeDrawer::Draw(const std::vector<SDL_Vertex>& vertices) {
    if (vertices.empty()) return;
    // Geometry without a texture takes its blending from the renderer's draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void ShapeDrawer::FillPolygon(const std::vector<SDL_FPoint>& points, engine::Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    // A fan over n points has n - 2 triangles: a box's 4 corners give 2 triangles, 6 vertices.
    v.reserve((points.size() - 2) * 3);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        for (const SDL_FPoint& p : {points[0], points[i], points[i + 1]}) v.push_back({p, c, {0, 0}});
    }
    Draw(v);
}

void ShapeDrawer::FillEllipse(SDL_FPoint centre, float radiusX, float radiusY, float degrees, engine::Color color) {
    // The larger radius decides the number of sides: 20 pixels give 30, while the clamp holds
    // small shapes at 12 and large ones at 96.
    const int sides = SidesFor(std::max(std::abs(radiusX), std::abs(radiusY)));
    std::vector<SDL_FPoint> outline;
    outline.reserve(static_cast<size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        const SDL_FPoint p = Turned({radiusX * std::cos(a), radiusY * std::sin(a)}, degrees);
        outline.push_back({centre.x + p.x, centre.y + p.y});
    }
    FillPolygon(outline, color);
}

void ShapeDrawer::FillBox(SDL_FPoint centre, float width, float height, float degrees, engine::Color color) {
    std::vector<SDL_FPoint> corners;
    for (SDL_FPoint k : {SDL_FPoint{-0.5f, -0.5f}, SDL_FPoint{0.5f, -0.5f}, SDL_FPoint{0.5f, 0.5f}, SDL_FPoint{-0.5f, 0.5f}}) {
        const SDL_FPoint p = Turned({k.x * width, k.y * height}, degrees);
        corners.push_back({centre.x + p.x, centre.y + p.y});
    }
    FillPolygon(corners, color);
}

void ShapeDrawer::StrokePolyline(const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, bool loop,
                                 engine::Color color) {
    if (color.a <= 0) return;
    Draw(PolylineMesh::Build(points, startWidth, endWidth, loop, ToSdl(color)));
}

void ShapeDrawer::FillPie(SDL_FRect rect, float fraction, engine::Color color) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0) return;
    const SDL_FPoint c{rect.x + rect.w / 2, rect.y + rect.h / 2};
    // Points on the rectangle's edge, clockwise from the top middle.
    auto edge = [&](float turn) {
        const float a = turn * 2 * std::numbers::pi_v<float>;
        const float dx = std::sin(a), dy = -std::cos(a);
        // How far the ray can go before it meets a vertical side, and below that a horizontal one;
        // the nearer hit is on the edge. Infinity stands for a ray parallel to that side.
        const float sx = dx != 0 ? (rect.w / 2) / std::abs(dx) : INFINITY;
        const float sy = dy != 0 ? (rect.h / 2) / std::abs(dy) : INFINITY;
        const float s = std::min(sx, sy);
        return SDL_FPoint{c.x + dx * s, c.y + dy * s};
    };
    std::vector<float> turns{0, fraction};
    // The top right corner's angle as a part of a turn; the other three follow by symmetry. For a
    // square it is 0.125, giving 0.125, 0.375, 0.625 and 0.875.
    const float corner = std::atan2(rect.w, rect.h) / (2 * std::numbers::pi_v<float>);
    for (float k : {corner, 0.5f - corner, 0.5f + corner, 1 - corner}) {
        if (k < fraction) turns.push_back(k);
    }
    // The end of the sweep was added before the corners, so the fan needs sorting to run
    // clockwise. Half a square gives 0, 0.125, 0.375, 0.5.
    std::sort(turns.begin(), turns.end());
    // The centre must come first: FillPolygon fans out from its first point, which keeps a pie of
    // more than half a turn correct although it is not convex.
    std::vector<SDL_FPoint> fan{c};
    for (float t : turns) fan.push_back(edge(t));
    FillPolygon(fan, color);
}

}  // namespace huefall
