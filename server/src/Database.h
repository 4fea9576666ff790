#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "SqlValue.h"

namespace huefall::server {

enum class Dialect { Sqlite, Postgres };

// One connection, used by one thread at a time inside Database::Transact.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual SqlResult Run(std::string_view sql, const SqlParams& params = {}) = 0;
};

// The server's storage: SQLite (one file, WAL) or PostgreSQL. Everything runs in a transaction
// that commits when the function returns and rolls back when it throws.
class Database {
public:
    virtual ~Database() = default;
    virtual Dialect dialect() const = 0;
    virtual void Transact(const std::function<void(SqlConnection&)>& work) = 0;
    // Read-only work; a backend may run it beside a writer.
    virtual void Read(const std::function<void(SqlConnection&)>& work) { Transact(work); }

    SqlResult Query(std::string_view sql, const SqlParams& params = {});
    SqlResult ReadQuery(std::string_view sql, const SqlParams& params = {});

    // "sqlite:" paths and postgresql:// addresses.
    static std::unique_ptr<Database> OpenSqlite(const std::string& file);
    static std::unique_ptr<Database> OpenPostgres(const std::string& address, int connections);
};

}  // namespace huefall::server
