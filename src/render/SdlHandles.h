/*
 * Binds four SDL pointer types to unique_ptr deleters, so resetting or leaving scope calls the
 * matching SDL destroy function, and not for null. Textures die with their renderer in SDL, so a
 * TexturePtr should go before its RendererPtr.
 */
#pragma once
#include <memory>

#include <SDL.h>

namespace huefall {

// SDL objects that free themselves.
struct SdlSurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct SdlTextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SdlRendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct SdlWindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererFree>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlWindowFree>;

}  // namespace huefall
