#pragma once
#include <map>
#include <string>

#include "Database.h"

struct pg_conn;

namespace huefall::server {

// One libpq connection with its prepared statements. Statements are written with ?N
// placeholders, which become PostgreSQL's $N.
class PostgresConnection final : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& address);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlResult Run(std::string_view sql, const SqlParams& params = {}) override;
    void Exec(const char* sql);
    bool Broken() const;
    // Connects afresh after the server dropped this connection (a restart, a killed backend);
    // the prepared statements went with the old session. False while it cannot connect.
    bool Reconnect();
    // The SQLSTATE of the last failure ("40001" for a serialisation failure, ...).
    const std::string& lastState() const { return lastState_; }

    static std::string Placeholders(std::string_view sql);

private:
    void Connect();
    const std::string& Prepared(std::string_view sql);

    std::string address_;
    pg_conn* conn_ = nullptr;
    std::map<std::string, std::string, std::less<>> statements_;  // SQL -> statement name
    std::string lastState_;
};

}  // namespace huefall::server
