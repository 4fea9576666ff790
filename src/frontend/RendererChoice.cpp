/*
 * Picks the SDL renderer by trying and inspecting: an accelerated one is created first, its OpenGL
 * string is read from the live context, and a driver that rasterises on the CPU is dropped in
 * favour of SDL's software renderer. The start-up report repeats that test on a small hidden
 * window of its own, so it starts and stops SDL's video itself.
 */
#include "frontend/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "frontend/VideoDriver.h"

namespace huefall {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

RendererPtr Accelerated(SDL_Window* window) {
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The string can only be read once the renderer exists, so it is created first and judged
    // after. Resetting destroys it, which frees the window for the software renderer, as SDL
    // allows a window one renderer at a time.
    if (renderer && RendererChoice::IsSoftwareRasteriser(RendererChoice::GlRendererOf(renderer.get()))) renderer.reset();
    return renderer;
}

}  // namespace

bool RendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
    // A lower-case substring match, since drivers add details around the name: "llvmpipe (LLVM,
    // 256 bits)" matches. An empty string matches nothing, so a renderer without OpenGL counts as
    // hardware.
    const std::string name = Lower(glRenderer);
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "swiftshader"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

std::string RendererChoice::GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Looking for the substring takes in both "opengl" and "opengles2"; other backends have no GL
    // context to ask.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return {};
    }
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

RendererPtr RendererChoice::Open(SDL_Window* window, bool software) {
    RendererPtr renderer = software ? nullptr : Accelerated(window);
    // Drawn in memory, the frame goes to the window as it is: a GL texture in between only adds
    // an upload and a draw to every present.
    if (!renderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The frame loop paces a software renderer itself; SDL's imitated vsync would be a second clock.
    if (!renderer) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // Reached with software asked for, no accelerated renderer, or one rejected above. The hints
    // must be set before this call, because SDL reads them while creating the renderer and the
    // window's surface.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) throw std::runtime_error(std::string("The window cannot be drawn in: ") + SDL_GetError());
    return renderer;
}

std::string RendererChoice::Describe() {
    if (!VideoDriver::OpenDisplay()) return "Renderer: none (no display: the game runs headless)";
    std::string line;
    if (WindowPtr window{SDL_CreateWindow("huefall", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)}) {
        RendererPtr gpu(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        const std::string gl = gpu ? GlRendererOf(gpu.get()) : "";
        SDL_RendererInfo info{};
        if (gpu) SDL_GetRendererInfo(gpu.get(), &info);
        if (!gpu) {
            line = "Renderer: software (no accelerated renderer)";
        } else if (IsSoftwareRasteriser(gl)) {
            line = "Renderer: software (OpenGL here is " + gl + ", which rasterises on the CPU)";
        } else {
            line = std::string("Renderer: ") + info.name + (gl.empty() ? "" : " (" + gl + ")");
        }
    } else {
        line = std::string("Renderer: none (no window: ") + SDL_GetError() + ")";
    }
    // Balances the start made by OpenDisplay. The renderer and the window went out of scope with
    // the blocks above, so both are destroyed before video stops.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return line;
}

}  // namespace huefall
