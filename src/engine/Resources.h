#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Packed text resources, by name without extension (".json", ".csv", ".txt" are tried in turn).
// Found under HUEFALL_ASSETS, else assets/ beside or above the executable, else the source tree.
class Resources {
public:
    static std::optional<std::string> LoadText(const std::string& name);
    static std::filesystem::path AssetsDir();
    static void SetAssetsDir(const std::filesystem::path& dir);  // for tools and tests
};

}  // namespace engine
