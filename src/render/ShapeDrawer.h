#pragma once
#include <vector>

#include <SDL.h>

#include "engine/Vector.h"
#include "engine/render/Color.h"

namespace huefall {

// Filled shapes on an SDL renderer, as triangles with straight alpha blending. Points are in
// the renderer's pixels (origin top-left, y down).
class ShapeDrawer {
public:
    explicit ShapeDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A convex polygon (the points in order around it).
    void FillPolygon(const std::vector<SDL_FPoint>& points, engine::Color color);
    // An ellipse of the given radii, turned by `degrees` (clockwise on screen).
    void FillEllipse(SDL_FPoint centre, float radiusX, float radiusY, float degrees, engine::Color color);
    // A rectangle of the given size around its centre, turned by `degrees` (clockwise on screen).
    void FillBox(SDL_FPoint centre, float width, float height, float degrees, engine::Color color);
    // A smooth anti-aliased line through the points whose width goes from startWidth to endWidth
    // along its length, with round joints and ends; a loop closes back to the first point.
    void StrokePolyline(const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, bool loop,
                        engine::Color color);
    // The part of a rectangle swept clockwise from 12 o'clock through `fraction` of a turn.
    void FillPie(SDL_FRect rect, float fraction, engine::Color color);

    // Triangles made before (a kept line mesh), blended.
    void Draw(const std::vector<SDL_Vertex>& vertices);

    static SDL_Color ToSdl(engine::Color color);

private:
    SDL_Renderer* renderer_;
};

}  // namespace huefall
