#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "render/MeshPicture.h"

namespace huefall {

// The triangles of each line drawn, kept from frame to frame: a line that did not change since the
// frame before costs no mesh building, and may be drawn from a picture of its mesh. An open line of
// one width is kept in pieces of kPiecePoints points: while it is drawn and only gains points, the
// pieces that can no longer change stay as they are (and go into one picture of the line), so each
// frame builds and rasterises only the last piece. Any other change builds the line again. Lines not drawn in a frame
// are forgotten at its end.
class StrokeMeshCache {
public:
    static constexpr size_t kPiecePoints = 32;

    struct Piece {
        std::vector<SDL_Vertex> vertices;
        MeshPicture picture;    // of the last piece once the line settles; made by the drawer
        bool finished = false;  // stays the same however the line grows
    };
    struct Entry {
        std::vector<SDL_FPoint> points;
        float startWidth = 0, endWidth = 0;
        bool loop = false;
        SDL_Color color{};
        std::uint64_t usedInFrame = 0;
        bool settled = false;  // the same as in the frame before
        std::vector<Piece> pieces;
        MeshPicture picture;  // of the first `pictured` pieces, all finished; the drawer adds to it
        size_t pictured = 0;
        bool Same(const std::vector<SDL_FPoint>& p, float w0, float w1, bool l, SDL_Color c) const;
        // The same look, and the points as before with more after them.
        bool GrowsInto(const std::vector<SDL_FPoint>& p, float w0, float w1, bool l, SDL_Color c) const;
        // Every piece's triangles, in the order they are drawn.
        std::vector<SDL_Vertex> Vertices() const;
    };

    Entry& Mesh(const void* line, const std::vector<SDL_FPoint>& points, float startWidth, float endWidth, bool loop,
                SDL_Color color);
    void EndFrame();

private:
    static void Build(Entry& entry, bool keepFinished);

    std::unordered_map<const void*, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace huefall
