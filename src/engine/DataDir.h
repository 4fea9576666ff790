#pragma once
#include <filesystem>

namespace engine {

// Where a player's preferences live: $XDG_DATA_HOME/huefall, else ~/.local/share/huefall.
// The preferences file inside it is prefs.sqlite3.
class DataDir {
public:
    static std::filesystem::path Default();
    static std::filesystem::path PrefsFile(const std::filesystem::path& dataDir) { return dataDir / "prefs.sqlite3"; }
};

}  // namespace engine
