/*
 * Keeps a map of strings in one SQLite table. The constructor opens the file and creates the
 * table, leaving db_ null if either fails, and Load and Save test db_ before using it. Save
 * rewrites the whole table inside a transaction.
 */
#include "platform/RemoteConfigStore.h"

#include <sqlite3.h>

namespace huefall {

RemoteConfigStore::RemoteConfigStore(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and that handle must still be
        // closed.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to five seconds for another connection's lock; set first because the statements
    // below may already meet one.
    sqlite3_busy_timeout(db_, 5000);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("CREATE TABLE IF NOT EXISTS remote_config(key TEXT PRIMARY KEY, value TEXT NOT NULL)")) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

RemoteConfigStore::~RemoteConfigStore() { sqlite3_close(db_); }

bool RemoteConfigStore::Exec(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::map<std::string, std::string> RemoteConfigStore::Load() const {
    std::map<std::string, std::string> values;
    sqlite3_stmt* st = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, "SELECT key, value FROM remote_config", -1, &st, nullptr) != SQLITE_OK) return values;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // SQLite allows NULL in a TEXT primary key, and a string cannot be built from a null
        // pointer, so such rows are skipped.
        if (key && value) values[key] = value;
    }
    sqlite3_finalize(st);
    return values;
}

bool RemoteConfigStore::Save(const std::map<std::string, std::string>& values) {
    // IMMEDIATE takes the write lock up front, so a busy database is noticed before anything is
    // deleted.
    if (!db_ || !Exec("BEGIN IMMEDIATE")) return false;
    bool ok = Exec("DELETE FROM remote_config");
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "INSERT INTO remote_config(key, value) VALUES(?1, ?2)", -1, &st, nullptr) == SQLITE_OK;
    for (auto it = values.begin(); ok && it != values.end(); ++it) {
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, it->second.data(), static_cast<int>(it->second.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
        // A statement must be reset before it can be bound and run for the next pair.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (ok && Exec("COMMIT")) return true;
    // Undoes the DELETE as well, so a failed save keeps the earlier values.
    Exec("ROLLBACK");
    return false;
}

}  // namespace huefall
