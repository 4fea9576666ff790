#pragma once
#include <vector>

#include <SDL.h>

namespace huefall {

// The triangles of a thick line through points (pixels): where dense points bend gently the path
// is smoothed with a Catmull-Rom curve through every point, its width goes from startWidth to endWidth along its
// length, joints and ends are round, and a one-pixel fringe fading to transparent on every edge
// keeps it smooth without multisampling. A loop closes back to its first point.
class PolylineMesh {
public:
    static std::vector<SDL_Vertex> Build(const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, bool loop,
                                         SDL_Color color);
    // The smoothed path: the given points with curve points about `spacing` pixels apart added
    // between those whose joints bend gently and whose pieces are no longer than `longest`.
    static std::vector<SDL_FPoint> Smoothed(const std::vector<SDL_FPoint>& points, bool loop, float spacing, float longest);
};

}  // namespace huefall
