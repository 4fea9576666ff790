#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

#include "render/SdlHandles.h"

namespace huefall {

// A picture in memory with SDL's software renderer drawing into it: the same pixels on every
// machine, with or without a display. Screenshots and reference images are made this way.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height);  // throws std::runtime_error with SDL's reason

    SDL_Renderer* renderer() const { return renderer_.get(); }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The colour at a pixel (origin top-left) once what was drawn so far has landed.
    SDL_Color PixelAt(int x, int y) const;
    // Writes a PNG; returns the reason when it could not.
    std::optional<std::string> SavePng(const std::filesystem::path& file) const;

private:
    SdlSurfacePtr surface_;
    RendererPtr renderer_;
};

}  // namespace huefall
