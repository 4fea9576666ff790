#pragma once
#include <vector>

#include <SDL.h>

#include "render/SdlHandles.h"

namespace huefall {

// Blended triangles of one colour drawn once into a picture of their bounds, so that a mesh that
// stays the same costs one copy a frame instead of rasterising every triangle again. Over a clear
// background of the mesh's own colour the triangles' alphas add up as they would over the scene,
// so the copy looks as the triangles drawn directly do.
class MeshPicture {
public:
    // Null when the renderer cannot draw into a picture or the mesh is empty.
    static MeshPicture Make(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices, SDL_Color color);
    // Draws more triangles of the same colour into the picture (made, or made larger, when they
    // fall outside it); false when the renderer cannot.
    bool Add(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices, SDL_Color color);
    bool ok() const { return texture_ != nullptr; }
    void Draw(SDL_Renderer* renderer) const;

private:
    // A clear picture of the colour over `place`; the old one's pixels kept where it was.
    bool Grow(SDL_Renderer* renderer, SDL_Rect place, SDL_Color color);
    void Rasterise(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) const;

    TexturePtr texture_;
    SDL_Rect place_{};
};

}  // namespace huefall
