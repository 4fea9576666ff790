#pragma once
#include <memory>

#include "RecordsOptions.h"
#include "engine/SqlitePrefs.h"

namespace huefall::records {

// Points the record store at the data dir and pass phrase the command line names.
class DataDirAccess {
public:
    // The pass phrase goes into the store's setting, never onto the screen.
    static void UsePassPhrase(const RecordsOptions& options);
    // Opens DIR/prefs.sqlite3 as the preferences. Unless mayCreate, a missing file is a ToolError
    // rather than a new empty one.
    static std::shared_ptr<engine::SqlitePrefs> OpenPrefs(const RecordsOptions& options, bool mayCreate);
};

}  // namespace huefall::records
