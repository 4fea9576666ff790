/*
 * Decides from the environment, then from the driver SDL really started, whether windows can be
 * shown; a successful open leaves video running for the caller to stop.
 */
#include "frontend/VideoDriver.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

namespace huefall {
namespace {

// A variable set to an empty string counts as unset.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool Windowless(const char* driver) {
    // No driver at all (null) is treated like one without windows.
    const std::string d = driver ? driver : "";
    return d.empty() || d == "offscreen" || d == "dummy" || d == "evdev";
}

}  // namespace

bool VideoDriver::DisplayAvailable() {
    if (Set("SDL_VIDEODRIVER") && Windowless(std::getenv("SDL_VIDEODRIVER"))) return false;
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

bool VideoDriver::OpenDisplay() {
    if (!DisplayAvailable()) return false;
    // Only X11 named: do not let SDL try Wayland first (it complains) or settle for offscreen.
    if (!Set("SDL_VIDEODRIVER") && !Set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_ClearError();
        return false;
    }
    if (Windowless(SDL_GetCurrentVideoDriver())) {
        // Undoes the start just made, so false leaves no video reference behind.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

void VideoDriver::UseOffscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

}  // namespace huefall
