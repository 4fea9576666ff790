#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the packed assets are, the first that holds them winning:
//   1. HUEFALL_ASSETS, as given (the user asked for that folder);
//   2. <prefix>/share/huefall of an installed game (the executable in <prefix>/bin);
//   3. assets/ beside the executable or one folder up (an unpacked or build tree);
//   4. the source tree's assets, only for an executable inside the build tree that compiled it,
//      so an installed copy never reads from a checkout that happens to still be there.
// With none found, the installed place: the error then names where the assets should be.
class AssetSearch {
public:
    struct Places {
        std::string environment;               // HUEFALL_ASSETS, empty when unset
        std::filesystem::path executableDir;   // empty when unknown
        std::filesystem::path dataFromBin;     // e.g. ../share/huefall
        std::filesystem::path buildDir;        // the build tree that compiled the program
        std::filesystem::path sourceAssets;    // the checkout's assets/
    };

    static std::filesystem::path Find(const Places& places);
    // The places of this program but its executable's folder: its environment and what the build
    // compiled in.
    static Places OfThisBuild();
    static bool HoldsAssets(const std::filesystem::path& dir);
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& dir);
};

}  // namespace engine
