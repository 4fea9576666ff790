/*
 * Reads back what analytics has stored, straight from the SQLite file and through a read-only
 * connection that lives for one call. ReadAnalyticsTable returns the rows in id order, and NamesOf
 * narrows them to one service's event names in that same order. TempDir gives a test a randomly
 * named directory for such a file.
 */
#include "support/AnalyticsTable.h"

#include <random>

#include <sqlite3.h>

namespace huefall::test {

std::vector<AnalyticsRow> ReadAnalyticsTable(const std::filesystem::path& file) {
    std::vector<AnalyticsRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    // If the table does not exist, `st` stays null and the result is empty, just as for a table
    // without rows.
    sqlite3_prepare_v2(db, "SELECT service, name, parameters, time, sent FROM analytics_events ORDER BY id", -1, &st, nullptr);
    auto text = [&](int column) {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        return std::string(value ? value : "");
    };
    while (st && sqlite3_step(st) == SQLITE_ROW) rows.push_back({text(0), text(1), text(2), text(3), sqlite3_column_int(st, 4) != 0});
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> NamesOf(const std::vector<AnalyticsRow>& rows, const std::string& service) {
    std::vector<std::string> names;
    for (const AnalyticsRow& row : rows) {
        if (row.service == service) names.push_back(row.name);
    }
    return names;
}

TempDir::TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("huefall-analytics-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace huefall::test
