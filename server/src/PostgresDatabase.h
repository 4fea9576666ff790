#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Database.h"

namespace huefall::server {

class PostgresConnection;

// A PostgreSQL database through libpq: a fixed pool of connections, each used by one request at
// a time. Several server processes may share the database.
class PostgresDatabase final : public Database {
public:
    PostgresDatabase(const std::string& address, int connections);
    ~PostgresDatabase() override;

    Dialect dialect() const override { return Dialect::Postgres; }
    void Transact(const std::function<void(SqlConnection&)>& work) override;

private:
    static void Begin(PostgresConnection& connection);

    std::vector<std::unique_ptr<PostgresConnection>> idle_;
    std::mutex mutex_;
    std::condition_variable free_;
};

}  // namespace huefall::server
