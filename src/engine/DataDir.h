#pragma once
#include <filesystem>

namespace engine {

// Where a player's preferences live: $XDG_DATA_HOME/huefall, else ~/.local/share/huefall, the
// home being $HOME or, without it, the user's home in the password database.
// The preferences file inside it is prefs.sqlite3.
class DataDir {
public:
    // Throws std::runtime_error, a sentence, when there is no home at all.
    static std::filesystem::path Default();
    static std::filesystem::path Home();
    static std::filesystem::path PrefsFile(const std::filesystem::path& dataDir) { return dataDir / "prefs.sqlite3"; }
};

}  // namespace engine
