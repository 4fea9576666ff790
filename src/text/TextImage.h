#pragma once
#include <memory>

#include <SDL_surface.h>

namespace huefall {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Lines of text as a picture. Ink may start left of the pen and end past the advance, so the
// surface is wider than the text: each line's pen starts originX pixels in, and width is the
// advance of the widest line, what layout goes by.
struct TextImage {
    SurfacePtr surface;
    int originX = 0;
    int width = 0;

    explicit operator bool() const { return surface != nullptr; }
    SDL_Surface* get() const { return surface.get(); }
    SDL_Surface* operator->() const { return surface.get(); }
};

}  // namespace huefall
