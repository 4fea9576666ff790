/*
 * Pairs a 32-bit surface with a software renderer that draws into it. Drawing may wait in the
 * renderer's queue, so both PixelAt and SavePng flush it before they read the surface.
 */
#include "render/OffscreenCanvas.h"

#include <stdexcept>

#include <SDL_image.h>

namespace huefall {

OffscreenCanvas::OffscreenCanvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) throw std::runtime_error(std::string("No picture of that size can be made: ") + SDL_GetError());
    // The renderer draws into the surface without owning it, so the surface must be made first and
    // destroyed last, which the order of the members in the class ensures.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("The software renderer cannot start: ") + SDL_GetError());
}

SDL_Color OffscreenCanvas::PixelAt(int x, int y) const {
    SDL_RenderFlush(renderer_.get());
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) throw std::out_of_range("The pixel is outside the picture.");
    // The pitch counts bytes and may include padding, so the row is found in bytes and only then
    // indexed as 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

std::optional<std::string> OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    SDL_RenderFlush(renderer_.get());
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
        std::string why = IMG_GetError();
        // Ends the reason with a full stop so that the returned text reads as a sentence.
        if (!why.empty() && why.back() != '.') why += '.';
        return "Cannot write the picture " + file.string() + ": " + why;
    }
    return std::nullopt;
}

}  // namespace huefall
