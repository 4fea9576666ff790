#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/PrefsBackend.h"

struct sqlite3;

namespace engine {

// How SqlitePrefs opens its file.
struct SqlitePrefsOptions {
    // Read-only: the file must exist and is never changed (no journal mode, no table made).
    bool readOnly = false;
    // How long a write waits for another connection's lock before it is refused.
    std::chrono::milliseconds busyTimeout{5000};
    // Once a write has been refused twice in a row for a lock, later writes wait only this long
    // until one gets through: a save of several records must not freeze the game for each.
    std::chrono::milliseconds lockedWait{100};
};

// Preferences in one SQLite file, table prefs(key TEXT PRIMARY KEY, kind, value).
// WAL with synchronous FULL: each write is one transaction that survives a crash whole or not at all.
class SqlitePrefs final : public PrefsBackend {
public:
    using Options = SqlitePrefsOptions;

    // A store opened by OpenRecovering, and whether a damaged file had to be moved aside for it.
    struct Recovered {
        std::shared_ptr<SqlitePrefs> prefs;
        std::optional<std::filesystem::path> movedTo;  // where the damaged file went
        std::string problem;                           // a sentence: what was wrong with it
    };

    // Opens (or, unless read-only, creates) the file and checks that its prefs table has the shape
    // above; throws PrefsError with a readable reason when it cannot, damaged() when the file is no
    // sound database.
    explicit SqlitePrefs(const std::filesystem::path& file);
    SqlitePrefs(const std::filesystem::path& file, Options options);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // Opens the file for reading and writing and checks every page. A file that is damaged (not a
    // database, or failing the check) is moved aside as "<file>.damaged.<UTC time>", with its
    // log, and a fresh store takes its place. Other failures (busy, read-only, another table
    // shape) throw PrefsError and leave the file alone.
    static Recovered OpenRecovering(const std::filesystem::path& file, Options options = {});
    // Renames file (and its -wal log) to "<file>.damaged.<UTC time>"; returns the new name.
    static std::filesystem::path MoveFileAside(const std::filesystem::path& file);

    std::optional<PrefValue> Get(const std::string& key) const override;
    bool Set(const std::string& key, const PrefValue& value) override;
    bool SetMany(const std::vector<PrefWrite>& values) override;
    bool Delete(const std::string& key) override;
    std::vector<std::string> Keys() const override;
    bool Flush() override;
    std::string LastError() const override { return lastError_; }

    // Rows whose key is NULL: a hand-made table may hold them; Keys leaves them out.
    int UnnamedRows() const;
    // Nothing when every page reads back sound; otherwise the first problem found, on one line.
    std::optional<std::string> CheckIntegrity() const;

    const std::filesystem::path& File() const { return file_; }
    bool ReadOnly() const { return options_.readOnly; }

private:
    void Open();
    void Prepare();            // journal mode, sync and table, for writing
    bool CheckSchema() const;  // false when there is no prefs table yet
    bool Exec(const char* sql) const;
    bool Upsert(const std::string& key, const PrefValue& value);
    bool Remove(const std::string& key);
    bool Failed(const std::string& what);
    bool Written();  // a write went through: locks are waited for in full again
    [[noreturn]] void ThrowReadError() const;

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    std::string lastError_;
    int lockRefusals_ = 0;  // writes refused for a lock since the last one that went through
};

}  // namespace engine
