#include "DataDirAccess.h"

#include "ToolError.h"
#include "data/GameConstants.h"
#include "engine/Prefs.h"
#include "engine/Settings.h"

namespace huefall::records {

void DataDirAccess::UsePassPhrase(const RecordsOptions& options) {
    engine::Settings::LoadDefaults();
    if (options.passPhrase) engine::Settings::Set(GameConstants::PassPhraseSetting, *options.passPhrase);
}

std::shared_ptr<engine::SqlitePrefs> DataDirAccess::OpenPrefs(const RecordsOptions& options, bool mayCreate) {
    auto file = options.PrefsFile();
    std::error_code ec;
    if (!mayCreate && !std::filesystem::is_regular_file(file, ec)) {
        throw ToolError("there is no preferences file " + file.string() + " (see --data-dir)");
    }
    try {
        auto prefs = std::make_shared<engine::SqlitePrefs>(file);
        engine::Prefs::UseBackend(prefs);
        return prefs;
    } catch (const engine::PrefsError& e) {
        throw ToolError(e.what());
    }
}

}  // namespace huefall::records
