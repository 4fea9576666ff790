/*
 * Runs SQL on one SQLite handle and turns its status codes into SqlError. Run takes a statement
 * from Prepared, binds the parameters, copies out the rows and resets the statement for its next
 * use. Statements are compiled once per SQL text and stay in statements_ until the destructor. The
 * handle is opened without SQLite's own mutex, so only one thread may use a connection at a time.
 */
#include "SqliteConnection.h"

#include <sqlite3.h>

namespace huefall::server {

SqliteConnection::SqliteConnection(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed.
        // The message is copied first because it belongs to the handle.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("The database " + file + " cannot be opened (" + message + ").");
    }
    sqlite3_busy_timeout(db_, 10000);
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses to close a handle that still has unfinalized statements.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::Fail(const std::string& what) {
    throw SqlError(what + ": " + sqlite3_errmsg(db_));
}

void SqliteConnection::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw SqlError("SQLite: " + message);
    }
}

sqlite3_stmt* SqliteConnection::Prepared(std::string_view sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) {
        // A reset alone keeps the old bindings. Clearing them makes a parameter that is not bound
        // this time NULL instead of the previous call's value.
        sqlite3_reset(found->second);
        sqlite3_clear_bindings(found->second);
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) Fail("SQLite prepare");
    statements_.emplace(std::string(sql), statement);
    return statement;
}

namespace {
void Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
        sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

SqlValue Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_NULL: return nullptr;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The byte count is asked for after the text, because fetching the text may convert
            // the cell. Using it keeps embedded NULs.
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
}
}  // namespace

SqlResult SqliteConnection::Run(std::string_view sql, const SqlParams& params) {
    sqlite3_stmt* statement = Prepared(sql);
    // SQLite counts placeholders from 1, so params[0] goes to ?1.
    for (std::size_t i = 0; i < params.size(); ++i) Bind(statement, static_cast<int>(i + 1), params[i]);
    SqlResult result;
    const int columns = sqlite3_column_count(statement);
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            sqlite3_reset(statement);
            Fail("SQLite");
        }
        SqlRow row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(Column(statement, c));
        result.rows.push_back(std::move(row));
    }
    result.changes = sqlite3_changes64(db_);
    sqlite3_reset(statement);
    return result;
}

}  // namespace huefall::server
