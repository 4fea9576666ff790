#pragma once
#include <map>
#include <string>

#include "Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace huefall::server {

// One open SQLite connection with its prepared statements kept for reuse.
class SqliteConnection final : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& file);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlResult Run(std::string_view sql, const SqlParams& params = {}) override;
    void Exec(const char* sql);  // statements without parameters, several at once

private:
    sqlite3_stmt* Prepared(std::string_view sql);
    [[noreturn]] void Fail(const std::string& what);

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace huefall::server
