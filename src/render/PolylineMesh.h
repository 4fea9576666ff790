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
    // The triangles of the whole open line of one width that lie between points[from] and
    // points[to], exactly as Build makes them: the pieces [0, a], [a, b], ... [z, last] make up
    // the line together, each joint's disc in the piece it starts. A piece looks at most two points
    // past its ends, so one that ends two points before the last stays the same as the line grows.
    static std::vector<SDL_Vertex> Piece(const std::vector<SDL_FPoint>& points, size_t from, size_t to, float width,
                                         SDL_Color color);
    // The smoothed path: the given points with curve points about `spacing` pixels apart added
    // between those whose joints bend gently and whose pieces are no longer than `longest`.
    // With `at`: where each given point lands in the smoothed path.
    static std::vector<SDL_FPoint> Smoothed(const std::vector<SDL_FPoint>& points, bool loop, float spacing, float longest,
                                            std::vector<size_t>* at = nullptr);
};

}  // namespace huefall
