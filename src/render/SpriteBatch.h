#pragma once
#include <vector>

#include <SDL.h>

namespace huefall {

// Textured quads gathered by texture and drawn with one SDL_RenderGeometry call per texture,
// textures in the order they first came. Within a batch, quads of one texture keep their order;
// the caller flushes wherever the order between textures matters.
class SpriteBatch {
public:
    // A quad of w x h pixels centred on `centre`, turned by `degrees` (clockwise on screen),
    // its texture modulated by `tint`.
    // An opaque texture drawn at full alpha is copied without blending, which costs far less.
    void Add(SDL_Texture* texture, SDL_FPoint centre, float w, float h, float degrees, SDL_Color tint, bool flipX = false,
             bool flipY = false, bool opaque = false);
    void Flush(SDL_Renderer* renderer);
    bool empty() const { return groups_.empty(); }

private:
    struct Group {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool blend = false;
    };
    std::vector<Group> groups_;
};

}  // namespace huefall
