#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The settings files a Linux program reads, in the order they are laid over the packed defaults:
// the system's (/etc/huefall/settings.json, or HUEFALL_SYSTEM_CONFIG_DIR) and then the user's
// ($XDG_CONFIG_HOME/huefall/settings.json, else ~/.config/huefall/settings.json). A --settings
// file comes after both.
class SettingsFiles {
public:
    static constexpr const char* kSystemDirVariable = "HUEFALL_SYSTEM_CONFIG_DIR";

    static std::filesystem::path SystemFile();
    // Empty when there is no home and no absolute XDG_CONFIG_HOME.
    static std::filesystem::path UserFile();

    // Overlays each of the two that exists. Returns the sentence of the first that cannot be
    // used; settings of the wrong kind or range are told in `ignored` and keep what was there.
    static std::optional<std::string> Apply(std::vector<std::string>& ignored);
};

}  // namespace engine
