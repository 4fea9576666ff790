/*
 * Stores preferences as rows of one SQLite table and turns SQLite's result codes into the
 * backend's answers. The constructor opens the connection, checks the table's shape and, for
 * writing, sets up the journal and the table. Failed reads throw through ThrowReadError; failed
 * writes go through Failed, which keeps the reason and counts lock refusals until Written clears
 * the count. The methods share one connection and its last error, so an error must be read before
 * another call replaces it.
 */
#include "engine/SqlitePrefs.h"

#include <algorithm>

#include <sqlite3.h>

#include "engine/SqliteStatement.h"

namespace engine {
namespace {

constexpr const char* kTextKind = "text";
constexpr const char* kIntKind = "int";

// The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff
// is 11, SQLITE_CORRUPT. Locks, full disks and the rest count as unusable, which says nothing
// against the file's content.
PrefsError::Cause CauseOf(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? PrefsError::Cause::Damaged
                                                                 : PrefsError::Cause::Unusable;
}

}  // namespace

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file) : SqlitePrefs(file, Options{}) {}

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file, Options options) : file_(file), options_(options) {
    try {
        Open();
        // The shape first: a file that is not ours is left exactly as it was.
        if (!CheckSchema() && options_.readOnly) {
            throw PrefsError("The file " + file_.string() + " holds no preferences table.");
        }
        if (!options_.readOnly) Prepare();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handle is closed here; closing
        // null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqlitePrefs::~SqlitePrefs() { sqlite3_close(db_); }

void SqlitePrefs::Open() {
    std::error_code ec;
    if (options_.readOnly && !std::filesystem::is_regular_file(file_, ec)) {
        throw PrefsError("There is no preferences file at " + file_.string() + ".");
    }
    if (!options_.readOnly && file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const int flags = options_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite gives a handle even for a failed open, unless memory ran out; the reason is read
        // from it before the constructor closes it.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        throw PrefsError("Cannot open the preferences file " + file_.string() + ": " + reason + ".",
                         db_ ? CauseOf(sqlite3_extended_errcode(db_)) : PrefsError::Cause::Unusable);
    }
    sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));
}

void SqlitePrefs::Prepare() {
    // WAL mode is recorded in the file, but synchronous belongs to the connection and must be set
    // at each open. A table already there is left as it is.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)")) {
        throw PrefsError("The preferences file " + file_.string() + " is not usable: " + sqlite3_errmsg(db_) + ".",
                         CauseOf(sqlite3_extended_errcode(db_)));
    }
}

// Stores made by earlier releases (or by hand with sqlite3) may differ in the declared types of
// kind and value, but key must be the text primary key and the three columns must be there.
bool SqlitePrefs::CheckSchema() const {
    SqliteStatement kind(db_, "SELECT type FROM sqlite_master WHERE name = 'prefs'");
    if (!kind) ThrowReadError();
    int rc = sqlite3_step(kind.get());
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) ThrowReadError();
    const std::string type = kind.ColumnText(0);
    if (type != "table") throw PrefsError("In " + file_.string() + " prefs is a " + type + ", not a table.");

    SqliteStatement columns(db_, "SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!columns) ThrowReadError();
    std::string found;
    bool keyIsTextPrimaryKey = false;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const std::string name = columns.ColumnText(0);
        found += (found.empty() ? "" : ", ") + name;
        if (name == "key") keyIsTextPrimaryKey = columns.ColumnText(1) == "TEXT" && sqlite3_column_int(columns.get(), 2) == 1;
    }
    // The loop also ends on an error; without this test first, a half-read column list would be
    // reported as another shape.
    if (rc != SQLITE_DONE) ThrowReadError();
    if (found != "key, kind, value" || !keyIsTextPrimaryKey) {
        throw PrefsError("The preferences table in " + file_.string() + " has another shape (" + found +
                         ") than prefs(key TEXT PRIMARY KEY, kind, value).");
    }
    return true;
}

bool SqlitePrefs::Exec(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqlitePrefs::ThrowReadError() const {
    const std::string reason = sqlite3_errmsg(db_);
    throw PrefsError("The preferences file " + file_.string() + " cannot be read: " + reason + ".",
                     CauseOf(sqlite3_extended_errcode(db_)), reason);
}

// Always returns false, so a caller can record and return in one line. With the default options
// the second lock refusal cuts the wait from 5000 to 100 ms; taking the smaller value keeps a
// shorter busyTimeout from being lengthened. Failures for other reasons neither raise nor reset
// the count.
bool SqlitePrefs::Failed(const std::string& what) {
    lastError_ = what + ": " + sqlite3_errmsg(db_);
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    if ((code == SQLITE_BUSY || code == SQLITE_LOCKED) && ++lockRefusals_ == 2) {
        sqlite3_busy_timeout(db_, static_cast<int>(std::min(options_.lockedWait, options_.busyTimeout).count()));
    }
    return false;
}

bool SqlitePrefs::Written() {
    if (lockRefusals_ >= 2) sqlite3_busy_timeout(db_, static_cast<int>(options_.busyTimeout.count()));
    lockRefusals_ = 0;
    return true;
}

std::optional<PrefValue> SqlitePrefs::Get(const std::string& key) const {
    SqliteStatement st(db_, "SELECT kind, value FROM prefs WHERE key = ?1");
    if (!st) ThrowReadError();
    st.BindText(1, key);
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) ThrowReadError();
    PrefValue value;
    if (st.ColumnText(0) == kIntKind) {
        value.kind = PrefValue::Kind::Int;
        value.number = sqlite3_column_int(st.get(), 1);
    } else {
        value.text = st.ColumnText(1);
    }
    return value;
}

bool SqlitePrefs::Upsert(const std::string& key, const PrefValue& value) {
    SqliteStatement st(db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (!st) return Failed("cannot store " + key);
    st.BindText(1, key);
    if (value.kind == PrefValue::Kind::Int) {
        sqlite3_bind_text(st.get(), 2, kIntKind, -1, SQLITE_STATIC);
        sqlite3_bind_int(st.get(), 3, value.number);
    } else {
        sqlite3_bind_text(st.get(), 2, kTextKind, -1, SQLITE_STATIC);
        st.BindText(3, value.text);
    }
    if (sqlite3_step(st.get()) != SQLITE_DONE) return Failed("cannot store " + key);
    return Written();
}

bool SqlitePrefs::Set(const std::string& key, const PrefValue& value) {
    lastError_.clear();
    return Upsert(key, value);
}

// One transaction: taken with the write lock up front, so it cannot fail half-way for a lock.
bool SqlitePrefs::SetMany(const std::vector<PrefWrite>& values) {
    lastError_.clear();
    if (!Exec("BEGIN IMMEDIATE")) return Failed("cannot start writing");
    for (const auto& write : values) {
        // Writes apply in order, so of two for the same key the later one stands. The failed step
        // has already filled lastError_, which the rollback leaves alone.
        if (!(write.remove ? Remove(write.key) : Upsert(write.key, write.value))) {
            Exec("ROLLBACK");
            return false;
        }
    }
    if (!Exec("COMMIT")) {
        // The reason is taken before the rollback replaces it on the connection. A commit can fail
        // with the transaction still open, and without the rollback the next BEGIN would be
        // refused.
        Failed("cannot commit");
        Exec("ROLLBACK");
        return false;
    }
    return Written();
}

// True also when the key was absent, as a DELETE that matches no row still ends in SQLITE_DONE.
// Calling Written is left to the callers.
bool SqlitePrefs::Remove(const std::string& key) {
    SqliteStatement st(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!st) return Failed("cannot delete " + key);
    st.BindText(1, key);
    if (sqlite3_step(st.get()) != SQLITE_DONE) return Failed("cannot delete " + key);
    return true;
}

bool SqlitePrefs::Delete(const std::string& key) {
    lastError_.clear();
    if (!Remove(key)) return false;
    Written();
    // Counts the rows of the last finished change on this connection, so no other write may come
    // between: 1 when key was there, 0 when not.
    return sqlite3_changes(db_) > 0;
}

std::vector<std::string> SqlitePrefs::Keys() const {
    std::vector<std::string> keys;
    SqliteStatement st(db_, "SELECT key FROM prefs WHERE key IS NOT NULL ORDER BY key");
    if (!st) ThrowReadError();
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) keys.push_back(st.ColumnText(0));
    // A list cut short by an error must not pass for the full one.
    if (rc != SQLITE_DONE) ThrowReadError();
    return keys;
}

int SqlitePrefs::UnnamedRows() const {
    SqliteStatement st(db_, "SELECT count(*) FROM prefs WHERE key IS NULL");
    // count(*) gives one row even for an empty table, so anything else is a failure.
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW) ThrowReadError();
    return sqlite3_column_int(st.get(), 0);
}

// Every write is already committed with a full sync; a checkpoint folds the log into the file.
// One that another connection holds off is no loss: the log keeps the data until the next.
bool SqlitePrefs::Flush() {
    lastError_.clear();
    if (options_.readOnly) return true;
    // Passive mode folds in what it can without waiting for readers or writers.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return true;
    return Failed("cannot fold the log into the file");
}

}  // namespace engine
