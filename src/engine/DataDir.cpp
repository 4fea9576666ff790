/*
 * Picks the preferences directory from the environment, trying one variable after the other; a
 * relative XDG_DATA_HOME is passed over, and the working directory is the last resort.
 */
#include "engine/DataDir.h"

#include <cstdlib>

namespace engine {

std::filesystem::path DataDir::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "huefall";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "huefall";
    }
    return std::filesystem::current_path() / ".huefall";
}

}  // namespace engine
