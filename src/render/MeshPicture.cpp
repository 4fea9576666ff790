/*
 * Keeps a triangle mesh as a texture that covers its bounds. Add makes sure the texture covers the
 * new triangles, calling Grow if it does not, and Rasterise then blends them in. Throughout,
 * place_ is where the texture lies in the coordinates of the vertices, so Draw can copy it
 * straight back there. The colour passed to Add is used only to clear a new texture; the triangles
 * bring their own, and the two must agree.
 */
#include "render/MeshPicture.h"

#include <algorithm>
#include <cmath>

namespace huefall {
namespace {

constexpr int kRoom = 48;  // pixels

// Needs at least one vertex, which Add ensures. The box is rounded outwards with a spare pixel on
// each side: x from 10.2 to 20.5 gives left 9 and width 13.
SDL_Rect Bounds(const std::vector<SDL_Vertex>& vertices) {
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

// What drawing into a picture changes, put back afterwards.
struct TargetState {
    explicit TargetState(SDL_Renderer* r) : renderer(r), target(SDL_GetRenderTarget(r)) {
        SDL_RenderGetViewport(r, &viewport);
        clipped = SDL_RenderIsClipEnabled(r);
        SDL_RenderGetClipRect(r, &clip);
    }
    ~TargetState() {
        // The target goes back first, because the viewport and clip calls apply to whichever
        // target is current.
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    }
    SDL_Renderer* renderer;
    SDL_Texture* target;
    SDL_Rect viewport{}, clip{};
    bool clipped = false;
};

}  // namespace

MeshPicture MeshPicture::Make(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices, SDL_Color color) {
    MeshPicture picture;
    picture.Add(renderer, vertices, color);
    return picture;
}

bool MeshPicture::Add(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices, SDL_Color color) {
    if (vertices.empty()) return ok();
    const SDL_Rect bounds = Bounds(vertices);
    SDL_Rect inside{};
    SDL_IntersectRect(&bounds, &place_, &inside);
    // The new triangles fit when cutting their box with the picture's leaves the box unchanged.
    if (!texture_ || !SDL_RectEquals(&inside, &bounds)) {
        SDL_Rect place = bounds;
        if (texture_) {
            // A line grows on: room around it saves making the picture again for each piece.
            SDL_UnionRect(&place_, &bounds, &place);
            // A picture at (0, 0) of 100 by 20 joined by a box at (90, 0) of 30 by 20 makes 120 by
            // 20, which becomes 216 by 116 at (-48, -48).
            place = {place.x - kRoom, place.y - kRoom, place.w + 2 * kRoom, place.h + 2 * kRoom};
        }
        if (!Grow(renderer, place, color)) return false;
    }
    Rasterise(renderer, vertices);
    return true;
}

bool MeshPicture::Grow(SDL_Renderer* renderer, SDL_Rect place, SDL_Color color) {
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, place.w, place.h));
    if (!texture) return false;
    // Declared after the new texture, so on a failed return the old target is restored before that
    // texture is destroyed.
    TargetState keep(renderer);
    if (SDL_SetRenderTarget(renderer, texture.get()) != 0) return false;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Alpha 0 but the mesh's own red, green and blue: clearing to black would darken the
    // half-transparent edges when they are blended in.
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 0);
    SDL_RenderClear(renderer);
    if (texture_) {
        const SDL_Rect old{place_.x - place.x, place_.y - place.y, place_.w, place_.h};
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);  // its pixels as they are
        SDL_RenderCopy(renderer, texture_.get(), nullptr, &old);
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Replaced only once the new picture is complete; an earlier failure leaves the old picture
    // and its place as they were.
    texture_ = std::move(texture);
    place_ = place;
    return true;
}

void MeshPicture::Rasterise(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) const {
    TargetState keep(renderer);
    if (SDL_SetRenderTarget(renderer, texture_.get()) != 0) return;
    SDL_RenderSetClipRect(renderer, nullptr);
    std::vector<SDL_Vertex> moved = vertices;
    for (SDL_Vertex& v : moved) {
        // Scene positions become positions in the picture, worked on a copy because the caller's
        // vertices are const.
        v.position.x -= static_cast<float>(place_.x);
        v.position.y -= static_cast<float>(place_.y);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, moved.data(), static_cast<int>(moved.size()), nullptr, 0);
}

void MeshPicture::Draw(SDL_Renderer* renderer) const {
    if (texture_) SDL_RenderCopy(renderer, texture_.get(), nullptr, &place_);
}

}  // namespace huefall
