#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace huefall {

// The triangles of each line drawn, kept from frame to frame: a line that did not change since the
// frame before costs no mesh building, only its drawing. A line is rebuilt when any of its points,
// widths, colour or closing changes; lines not drawn in a frame are forgotten at its end.
class StrokeMeshCache {
public:
    const std::vector<SDL_Vertex>& Mesh(const void* line, const std::vector<SDL_FPoint>& points, float startWidth,
                                        float endWidth, bool loop, SDL_Color color);
    void EndFrame();

private:
    struct Entry {
        std::vector<SDL_FPoint> points;
        float startWidth = 0, endWidth = 0;
        bool loop = false;
        SDL_Color color{};
        std::vector<SDL_Vertex> vertices;
        std::uint64_t usedInFrame = 0;
        bool Same(const std::vector<SDL_FPoint>& p, float w0, float w1, bool l, SDL_Color c) const;
    };
    std::unordered_map<const void*, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace huefall
