#include "engine/SqlitePrefs.h"

#include <sqlite3.h>

namespace engine {
namespace {

// Prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kTextKind = "text";
constexpr const char* kIntKind = "int";

}  // namespace

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file) : file_(file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw PrefsError("Cannot open the preferences file " + file.string() + ": " + reason + ".");
    }
    sqlite3_busy_timeout(db_, 5000);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)")) {
        std::string reason = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw PrefsError("The preferences file " + file.string() + " is not usable: " + reason + ".");
    }
}

SqlitePrefs::~SqlitePrefs() { sqlite3_close(db_); }

bool SqlitePrefs::Exec(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<PrefValue> SqlitePrefs::Get(const std::string& key) const {
    Statement st(db_, "SELECT kind, value FROM prefs WHERE key = ?1");
    if (!st) return std::nullopt;
    sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.get()) != SQLITE_ROW) return std::nullopt;
    PrefValue value;
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    if (kind && std::string(kind) == kIntKind) {
        value.kind = PrefValue::Kind::Int;
        value.number = sqlite3_column_int(st.get(), 1);
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
        value.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st.get(), 1)));
    }
    return value;
}

bool SqlitePrefs::Set(const std::string& key, const PrefValue& value) {
    Statement st(db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (!st) return false;
    sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value.kind == PrefValue::Kind::Int) {
        sqlite3_bind_text(st.get(), 2, kIntKind, -1, SQLITE_STATIC);
        sqlite3_bind_int(st.get(), 3, value.number);
    } else {
        sqlite3_bind_text(st.get(), 2, kTextKind, -1, SQLITE_STATIC);
        sqlite3_bind_text(st.get(), 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
    }
    return sqlite3_step(st.get()) == SQLITE_DONE;
}

bool SqlitePrefs::Delete(const std::string& key) {
    Statement st(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!st) return false;
    sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(st.get()) == SQLITE_DONE && sqlite3_changes(db_) > 0;
}

std::vector<std::string> SqlitePrefs::Keys() const {
    std::vector<std::string> keys;
    Statement st(db_, "SELECT key FROM prefs ORDER BY key");
    if (!st) return keys;
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    }
    return keys;
}

// Every write is already committed with a full sync; a checkpoint folds the log into the file.
bool SqlitePrefs::Flush() { return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK; }

}  // namespace engine
