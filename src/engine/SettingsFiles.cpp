#include "engine/SettingsFiles.h"

#include <cstdlib>
#include <system_error>

#include "engine/DataDir.h"
#include "engine/Settings.h"

#ifndef HUEFALL_SYSTEM_SETTINGS_DIR
#define HUEFALL_SYSTEM_SETTINGS_DIR "/etc/huefall"
#endif

namespace engine {
namespace {

constexpr const char* kFileName = "settings.json";

// A relative XDG folder is to be ignored, as the base-directory rules say.
std::filesystem::path AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path SettingsFiles::SystemFile() {
    std::filesystem::path dir = AbsoluteVariable(kSystemDirVariable);
    if (dir.empty()) dir = HUEFALL_SYSTEM_SETTINGS_DIR;
    return dir / kFileName;
}

std::filesystem::path SettingsFiles::UserFile() {
    std::filesystem::path config = AbsoluteVariable("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::filesystem::path home = DataDir::Home();
        if (home.empty()) return {};
        config = home / ".config";
    }
    return config / "huefall" / kFileName;
}

std::optional<std::string> SettingsFiles::Apply(std::vector<std::string>& ignored) {
    for (const std::filesystem::path& file : {SystemFile(), UserFile()}) {
        std::error_code error;
        // A missing file is the usual case; one that is there but unreadable is told by Overlay.
        if (file.empty() || (!std::filesystem::exists(file, error) && !error)) continue;
        if (auto problem = Settings::Overlay(file, ignored)) return problem;
    }
    return std::nullopt;
}

}  // namespace engine
