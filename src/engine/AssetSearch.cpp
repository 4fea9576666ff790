/*
 * Chooses the folder to read assets from by testing candidate places in a fixed order for one
 * marker file. OfThisBuild gathers the places from the environment and the build's macros, leaving
 * the executable's folder for the caller to fill in; Find then decides from those values and the
 * disk.
 */
#include "engine/AssetSearch.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {

bool AssetSearch::HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    // With an error code, a folder that cannot be read counts as not holding assets instead of
    // throwing.
    return !dir.empty() && std::filesystem::is_regular_file(dir / "DefaultGameState.json", ec);
}

bool AssetSearch::IsInside(const std::filesystem::path& path, const std::filesystem::path& dir) {
    if (path.empty() || dir.empty()) return false;
    std::error_code ec;
    // Resolves symbolic links and ".." so that two spellings of one place compare equal; the last
    // parts of the path need not exist.
    const auto inner = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const auto outer = std::filesystem::weakly_canonical(dir, ec);
    if (ec) return false;
    // Compares whole path components, so /a/build2 is not inside /a/build, while a folder does
    // count as inside itself.
    auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

std::filesystem::path AssetSearch::Find(const Places& places) {
    // Returned without looking for the marker file, so a mistyped folder is not silently replaced
    // by another.
    if (!places.environment.empty()) return places.environment;
    const auto& exe = places.executableDir;
    // With /opt/game/bin and ../share/huefall this gives /opt/game/share/huefall, worked out from
    // the text alone.
    const std::filesystem::path installed = exe.empty() ? std::filesystem::path{} : (exe / places.dataFromBin).lexically_normal();
    if (HoldsAssets(installed)) return installed;
    if (!exe.empty()) {
        for (const auto& beside : {exe / "assets", exe.parent_path() / "assets"}) {
            if (HoldsAssets(beside)) return beside;
        }
    }
    if (exe.empty() || IsInside(exe, places.buildDir)) return places.sourceAssets;
    return installed;
}

AssetSearch::Places AssetSearch::OfThisBuild() {
    Places places;
    if (const char* env = std::getenv("HUEFALL_ASSETS"); env) places.environment = env;
#if defined(HUEFALL_DATA_FROM_BIN) && defined(HUEFALL_BUILD_DIR) && defined(HUEFALL_SOURCE_ASSETS)
    places.dataFromBin = HUEFALL_DATA_FROM_BIN;
    places.buildDir = HUEFALL_BUILD_DIR;
    places.sourceAssets = HUEFALL_SOURCE_ASSETS;
#else
#error "The build names the installed data folder, the build tree and the source assets (CMakeLists.txt)"
#endif
    return places;
}

}  // namespace engine
