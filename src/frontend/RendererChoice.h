#pragma once
#include <string>
#include <string_view>

#include <SDL.h>

#include "render/SdlHandles.h"

namespace huefall {

// Which SDL renderer draws the window. A GPU's OpenGL is taken when there is one; an OpenGL that
// rasterises on the CPU (llvmpipe and its kin) costs more per frame than SDL's own software
// renderer, which is then taken instead.
class RendererChoice {
public:
    // Throws std::runtime_error when no renderer can draw in the window.
    static RendererPtr Open(SDL_Window* window, bool software);
    // Whether an OpenGL renderer string names a driver that rasterises on the CPU.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    // The OpenGL renderer string of a GL-backed SDL renderer's current context; empty otherwise.
    static std::string GlRendererOf(SDL_Renderer* renderer);
    // One line for the start-up report: the renderer the window would draw with, and why.
    static std::string Describe();
};

}  // namespace huefall
