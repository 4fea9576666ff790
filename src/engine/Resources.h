#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Packed text resources, by name without extension (".json", ".csv", ".txt" are tried in turn).
// Found where AssetSearch says: HUEFALL_ASSETS, else the installed share/huefall, else beside the
// executable, else (for a program in its build tree) the source tree.
class Resources {
public:
    static std::optional<std::string> LoadText(const std::string& name);
    static std::filesystem::path AssetsDir();
    static void SetAssetsDir(const std::filesystem::path& dir);  // for tools and tests
    // A file the build makes (sounds/Ball.wav): beside or above the executable, else under the
    // assets folder. Null when it is in neither place or the name is not a plain relative name.
    static std::optional<std::filesystem::path> FindBuilt(const std::string& relative);
};

}  // namespace engine
