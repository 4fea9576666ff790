#pragma once
#include <memory>

#include "RecordsOptions.h"
#include "engine/SqlitePrefs.h"

namespace huefall::records {

// Points the record store at the data dir and pass phrase the command line names.
class DataDirAccess {
public:
    enum class Access {
        Read,   // the file must exist and is opened read-only: nothing about it changes
        Write,  // the file is created when missing, and must be sound before anything is written
    };

    // The pass phrase goes into the store's setting, never onto the screen.
    static void UsePassPhrase(const RecordsOptions& options);
    // Opens DIR/prefs.sqlite3 as the preferences. Every failure is a ToolError.
    static std::shared_ptr<engine::SqlitePrefs> OpenPrefs(const RecordsOptions& options, Access access);
    // Warns on standard error about rows that no key can reach.
    static void WarnAboutUnnamedRows(const engine::SqlitePrefs& prefs);
};

}  // namespace huefall::records
