#include "engine/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/AssetSearch.h"

namespace engine {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}

// Names are plain file names: nothing outside the assets folder can be reached through them.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos && name.front() != '/';
}

}  // namespace

void Resources::SetAssetsDir(const std::filesystem::path& dir) { Override() = dir; }

std::filesystem::path Resources::AssetsDir() {
    if (!Override().empty()) return Override();
    return AssetSearch::Find(AssetSearch::OfThisProgram());
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    if (!IsPlainName(name)) return std::nullopt;
    auto dir = AssetsDir();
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
