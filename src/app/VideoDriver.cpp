/*
 * Judges from environment variables whether there is a display for a window, and can force SDL's
 * offscreen driver. An empty variable counts as unset, and an offscreen or dummy driver outranks
 * DISPLAY and WAYLAND_DISPLAY.
 */
#include "app/VideoDriver.h"

#include <cstdlib>
#include <string>

namespace huefall {
namespace {
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

bool VideoDriver::DisplayAvailable() {
    if (Set("SDL_VIDEODRIVER")) {
        const std::string driver = std::getenv("SDL_VIDEODRIVER");
        if (driver == "offscreen" || driver == "dummy") return false;
    }
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

void VideoDriver::UseOffscreen() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

}  // namespace huefall
