/*
 * Finds and reads files by plain relative name. Names are checked before they are joined to a
 * folder, and a refused name gives the same empty answer as a missing file. The assets folder is
 * worked out again on each call unless SetAssetsDir has fixed it.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/AssetSearch.h"

namespace engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}

// Follows Linux's /proc link to the running program; the path is empty on failure, and FindBuilt
// skips an empty root.
std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

// Names are plain file names: nothing outside the assets folder can be reached through them.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    // A leading slash is refused because joining an absolute path would replace the folder.
    // "sounds/Ball.wav" passes, "a/../x" does not.
    return name.find("..") == std::string::npos && name.front() != '/';
}

}  // namespace

void Resources::SetAssetsDir(const std::filesystem::path& dir) { Override() = dir; }

std::filesystem::path Resources::AssetsDir() {
    if (!Override().empty()) return Override();
    AssetSearch::Places places = AssetSearch::OfThisBuild();
    places.executableDir = ExecutableDir();
    return AssetSearch::Find(places);
}

std::optional<std::filesystem::path> Resources::FindBuilt(const std::string& relative) {
    if (!IsPlainName(relative)) return std::nullopt;
    std::error_code ec;
    const auto exeDir = ExecutableDir();
    // The first match wins, so a file beside the executable hides one of the same name in the
    // assets folder.
    for (const auto& root : {exeDir, exeDir.parent_path(), AssetsDir()}) {
        if (root.empty()) continue;
        auto candidate = root / relative;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    if (!IsPlainName(name)) return std::nullopt;
    auto dir = AssetsDir();
    // The bare name comes last, so "settings" tries settings.json first. An empty file gives an
    // empty string, not nothing.
    for (const char* ext : {".json", ".csv", ".txt", ""}) {
        std::ifstream in(dir / (name + ext), std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

}  // namespace engine
