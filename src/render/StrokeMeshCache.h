#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "render/MeshPicture.h"

namespace huefall {

// The triangles of each line drawn, kept from frame to frame: a line that did not change since the
// frame before costs no mesh building, and may be drawn from a picture of its mesh. A line is
// rebuilt when any of its points, widths, colour or closing changes; lines not drawn in a frame are
// forgotten at its end.
class StrokeMeshCache {
public:
    struct Entry {
        std::vector<SDL_FPoint> points;
        float startWidth = 0, endWidth = 0;
        bool loop = false;
        SDL_Color color{};
        std::vector<SDL_Vertex> vertices;
        std::uint64_t usedInFrame = 0;
        bool settled = false;  // the same as in the frame before
        MeshPicture picture;   // made by the drawer once the line settles
        bool Same(const std::vector<SDL_FPoint>& p, float w0, float w1, bool l, SDL_Color c) const;
    };

    Entry& Mesh(const void* line, const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, bool loop,
                SDL_Color color);
    void EndFrame();

private:
    std::unordered_map<const void*, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace huefall
