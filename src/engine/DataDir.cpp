#include "engine/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine {

// HOME, else the home the password database gives the user (a service or a cron job often runs
// without HOME). Empty when neither says.
std::filesystem::path DataDir::Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir && *found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

std::filesystem::path DataDir::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "huefall";
    }
    const std::filesystem::path home = Home();
    if (home.empty()) {
        throw std::runtime_error("There is no home folder (HOME is not set and the password database has none for this "
                                 "user); name a data dir with --data-dir.");
    }
    return home / ".local" / "share" / "huefall";
}

}  // namespace engine
