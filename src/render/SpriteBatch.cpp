/*
 * Collects quads into one vertex and index list per texture, then submits the lists and empties
 * itself. Add does the rotation and mirroring on the CPU, so Flush has only blend modes to set and
 * geometry to send. The batch keeps plain texture pointers without owning them, so the textures
 * must live until Flush.
 */
#include "render/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huefall {

void SpriteBatch::Add(SDL_Texture* texture, SDL_FPoint centre, float w, float h, float degrees, SDL_Color tint, bool flipX,
                      bool flipY, bool opaque) {
    if (!texture || tint.a == 0) return;
    auto group = std::find_if(groups_.begin(), groups_.end(), [texture](const Group& g) { return g.texture == texture; });
    if (group == groups_.end()) group = groups_.insert(groups_.end(), Group{texture, {}, {}, false});
    // Turned, its corners show what is under it; soft edges and a fade need blending too.
    group->blend = group->blend || !opaque || tint.a != 255 || std::fmod(degrees, 90.0f) != 0;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    // Mirroring swaps texture coordinates and leaves the corners in place: with flipX the left
    // corners read u = 1 and the right ones u = 0.
    const float u0 = flipX ? 1.0f : 0.0f, v0 = flipY ? 1.0f : 0.0f;
    const int first = static_cast<int>(group->vertices.size());
    const SDL_FPoint corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const SDL_FPoint& k : corners) {
        const float x = k.x * w, y = k.y * h;
        const SDL_FPoint uv{k.x < 0 ? u0 : 1 - u0, k.y < 0 ? v0 : 1 - v0};
        group->vertices.push_back({{centre.x + x * c - y * s, centre.y + x * s + y * c}, tint, uv});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad starts at vertex
    // 4 and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) group->indices.push_back(first + i);
}

void SpriteBatch::Flush(SDL_Renderer* renderer) {
    for (const Group& g : groups_) {
        SDL_SetTextureBlendMode(g.texture, g.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, g.texture, g.vertices.data(), static_cast<int>(g.vertices.size()), g.indices.data(),
                           static_cast<int>(g.indices.size()));
    }
    groups_.clear();
}

}  // namespace huefall
