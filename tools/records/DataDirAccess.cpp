#include "DataDirAccess.h"

#include <iostream>

#include "ToolError.h"
#include "data/GameConstants.h"
#include "data/Json.h"
#include "engine/DataDirLock.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"
#include "engine/SettingsFiles.h"

namespace huefall::records {

void DataDirAccess::UsePassPhrase(const RecordsOptions& options) {
    engine::Settings::LoadDefaults();
    // A phrase the player set in a settings file is the one the game saved with.
    std::vector<std::string> ignored;
    if (auto problem = engine::SettingsFiles::Apply(ignored)) throw ToolError(*problem);
    for (const std::string& warning : ignored) std::cerr << warning << '\n';
    if (options.passPhrase) engine::Settings::Set(GameConstants::PassPhraseSetting, *options.passPhrase);
}

std::shared_ptr<engine::SqlitePrefs> DataDirAccess::OpenPrefs(const RecordsOptions& options, Access access) {
    auto file = options.PrefsFile();
    std::error_code ec;
    if (access == Access::Read && !std::filesystem::is_regular_file(file, ec)) {
        throw ToolError("there is no preferences file " + file.string() + " (see --data-dir)");
    }
    // The game and a write of ours must not overwrite each other: the lock is held until the tool ends.
    if (access == Access::Write) {
        static std::unique_ptr<engine::DataDirLock> guard;
        guard = std::make_unique<engine::DataDirLock>(file.parent_path());
        if (guard->state() == engine::DataDirLock::State::HeldElsewhere) {
            throw ToolError("the game is running with the data dir " + file.parent_path().string() +
                            "; quit it first, then try again");
        }
    }
    std::shared_ptr<engine::SqlitePrefs> prefs;
    try {
        prefs = std::make_shared<engine::SqlitePrefs>(file, engine::SqlitePrefs::Options{access == Access::Read});
    } catch (const engine::PrefsError& e) {
        throw ToolError(e.what());
    }
    // Writing into a damaged file could spread the damage; the game sets such a file aside.
    if (access == Access::Write) {
        if (auto problem = prefs->CheckIntegrity()) {
            throw ToolError(file.string() + " is damaged (" + *problem +
                            "); start the game once to set it aside, or move it away, then try again");
        }
    }
    engine::Prefs::UseBackend(prefs);
    return prefs;
}

void DataDirAccess::WarnAboutUnnamedRows(const engine::SqlitePrefs& prefs) {
    const int unnamed = prefs.UnnamedRows();
    if (unnamed == 0) return;
    std::cerr << "huefall-records: skipped " << unnamed << (unnamed == 1 ? " row" : " rows")
              << " without a key, which nothing can read\n";
}

}  // namespace huefall::records
