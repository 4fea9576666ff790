/*
 * Keeps scores in an SQLite table through one connection. Add, Top and Leaderboards each start
 * with Open, which returns at once when connected and otherwise opens the file, checks it and
 * creates the table. A failed attempt leaves db_ null, so the next call tries again. Statements
 * are owned by StatementPtr and so are finalized when the method that prepared them returns,
 * before the connection closes.
 */
#include "platform/LeaderboardStore.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>

namespace huefall {
namespace {

using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Values reach SQLite only as bound parameters, never as part of the statement's text.
StatementPtr Prepare(sqlite3* db, const char* sql) {
    // Stays null when the SQL cannot be prepared, which callers must test; the message is then
    // still available from the connection.
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return {stmt, &sqlite3_finalize};
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // A NULL column gives a null pointer, from which a std::string must not be built.
    return text ? text : "";
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Closing a null connection does nothing, so a store that was never opened needs no check.
LeaderboardStore::~LeaderboardStore() { sqlite3_close(db_); }

std::string LeaderboardStore::Unreadable(const std::string& reason) const {
    return "The leaderboard file " + file_.string() + " cannot be read (" + reason +
           "): scores are not kept until it is repaired or removed.";
}

bool LeaderboardStore::Open(std::string& error) {
    if (db_) return true;
    std::error_code ec;
    // The error code is not examined: if the directory is missing, opening the file fails next and
    // reports it.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It holds the message and
        // must still be closed; it is null only when memory ran out.
        error = Unreadable(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    // While another connection holds a lock, statements wait up to two seconds before failing as
    // busy.
    sqlite3_busy_timeout(db, 2000);
    // Reading the schema first tells a damaged file from a good one before anything is written.
    const bool readable = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
    const bool ready = readable && sqlite3_exec(db,
                                                "CREATE TABLE IF NOT EXISTS leaderboard_scores("
                                                "id INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL, player TEXT NOT NULL, "
                                                "score INTEGER NOT NULL, posted_at INTEGER NOT NULL)",
                                                nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ready) {
        // The message belongs to the connection, so it is copied into error before the close.
        error = Unreadable(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    // Syncs to disk at each commit, so a score reported as saved should survive a power cut.
    // SQLite keeps this setting per connection, hence its place in Open.
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // Set only after all checks have passed, so a non-null db_ means the table exists.
    db_ = db;
    return true;
}

bool LeaderboardStore::Add(const std::string& leaderboard, const std::string& player, std::int64_t score, std::string& error) {
    if (!Open(error)) return false;
    auto stmt = Prepare(db_, "INSERT INTO leaderboard_scores(leaderboard, player, score, posted_at) VALUES(?1, ?2, ?3, ?4)");
    if (stmt) {
        BindText(stmt.get(), 1, leaderboard);
        BindText(stmt.get(), 2, player);
        sqlite3_bind_int64(stmt.get(), 3, score);
        sqlite3_bind_int64(stmt.get(), 4, Now());
        // No transaction is open, so the insert commits within this step. A failed prepare and a
        // failed step both fall through to the message below.
        if (sqlite3_step(stmt.get()) == SQLITE_DONE) return true;
    }
    error = "The score " + std::to_string(score) + " was not saved: the leaderboard file " + file_.string() +
            " cannot be written (" + sqlite3_errmsg(db_) + ").";
    return false;
}

std::optional<std::vector<LeaderboardEntry>> LeaderboardStore::Top(const std::string& leaderboard, int count, std::string& error) {
    if (!Open(error)) return std::nullopt;
    // The id settles ties: of two scores of 50 with ids 3 and 7, id 3 comes first. SQLite treats a
    // negative limit as no limit.
    auto stmt = Prepare(db_,
                        "SELECT player, score, posted_at FROM leaderboard_scores WHERE leaderboard = ?1 "
                        "ORDER BY score DESC, id ASC LIMIT ?2");
    if (!stmt) {
        error = Unreadable(sqlite3_errmsg(db_));
        return std::nullopt;
    }
    BindText(stmt.get(), 1, leaderboard);
    sqlite3_bind_int(stmt.get(), 2, count);
    std::vector<LeaderboardEntry> entries;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        entries.push_back({ColumnText(stmt.get(), 0), sqlite3_column_int64(stmt.get(), 1), sqlite3_column_int64(stmt.get(), 2)});
    }
    // Only SQLITE_DONE means that the rows are complete. After an error midway the rows read so
    // far are discarded, so a partial list is not taken for the full one.
    if (rc != SQLITE_DONE) {
        error = Unreadable(sqlite3_errmsg(db_));
        return std::nullopt;
    }
    return entries;
}

std::optional<std::vector<std::string>> LeaderboardStore::Leaderboards(std::string& error) {
    if (!Open(error)) return std::nullopt;
    auto stmt = Prepare(db_, "SELECT DISTINCT leaderboard FROM leaderboard_scores ORDER BY leaderboard");
    std::vector<std::string> names;
    // Starting from SQLITE_ERROR lets the check below cover a failed prepare too. An empty table
    // reaches SQLITE_DONE at the first step and gives an empty list, not nullopt.
    int rc = stmt ? SQLITE_ROW : SQLITE_ERROR;
    while (stmt && (rc = sqlite3_step(stmt.get())) == SQLITE_ROW) names.push_back(ColumnText(stmt.get(), 0));
    if (rc != SQLITE_DONE) {
        error = Unreadable(sqlite3_errmsg(db_));
        return std::nullopt;
    }
    return names;
}

}  // namespace huefall
