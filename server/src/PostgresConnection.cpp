/*
 * Runs SQL over one libpq connection. Run has Prepared prepare each distinct statement once, sends
 * the parameters as text and turns the text that comes back into typed cells, while Exec sends
 * commands without parameters, such as BEGIN. A failed statement stores its SQLSTATE in lastState_
 * and then throws SqlError, so the caller can decide whether to retry. Nothing here locks, so a
 * connection serves one thread at a time.
 */
#include "PostgresConnection.h"

#include <cctype>
#include <memory>

#include <libpq-fe.h>

namespace huefall::server {
namespace {
// Type OIDs of PostgreSQL's built-in types, which are the same in every database.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700;

// Frees the result on every way out, including a throw. Error texts point into the result, so they
// are copied into the exception before it goes.
struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// Null is tested first because libpq gives a null cell as empty text, which stoll would reject.
// Booleans become 1 or 0, and numeric becomes a double, which also covers a SUM over bigint.
SqlValue Cell(PGresult* result, int row, int column) {
    if (PQgetisnull(result, row, column)) return nullptr;
    const char* text = PQgetvalue(result, row, column);
    switch (PQftype(result, column)) {
        case kInt2: case kInt4: case kInt8: return static_cast<std::int64_t>(std::stoll(text));
        case kFloat4: case kFloat8: case kNumeric: return std::stod(text);
        case kBool: return static_cast<std::int64_t>(text[0] == 't');
        default: return std::string(text, static_cast<std::size_t>(PQgetlength(result, row, column)));
    }
}
}  // namespace

PostgresConnection::PostgresConnection(const std::string& address) : address_(address) { Connect(); }

void PostgresConnection::Connect() {
    conn_ = PQconnectdb(address_.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn_);
        while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
        // libpq hands out a connection object even on failure, and a throwing constructor runs no
        // destructor, so it is released here. The null pointer keeps a later destructor or
        // Reconnect from freeing it twice.
        PQfinish(conn_);
        conn_ = nullptr;
        // The address may carry a password: only the server's own words are told.
        throw SqlError("PostgreSQL refused the connection (" + message + ").");
    }
    Exec("SET client_min_messages = warning");
}

PostgresConnection::~PostgresConnection() { PQfinish(conn_); }

bool PostgresConnection::Broken() const { return !conn_ || PQstatus(conn_) != CONNECTION_OK; }

bool PostgresConnection::Reconnect() {
    PQfinish(conn_);
    conn_ = nullptr;
    // The names belong to the lost session; a kept entry would make Run execute a statement the
    // new session does not know.
    statements_.clear();
    try {
        Connect();
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

// Turns "a = ?1 AND b = ?12" into "a = $1 AND b = $12". A question mark without a digit after it
// stays. Quoted text is not skipped.
std::string PostgresConnection::Placeholders(std::string_view sql) {
    std::string out;
    out.reserve(sql.size());
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const bool numbered = sql[i] == '?' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]));
        out.push_back(numbered ? '$' : sql[i]);
    }
    return out;
}

void PostgresConnection::Exec(const char* sql) {
    Result result(PQexec(conn_, sql));
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        // A lost connection yields no SQLSTATE. Storing an empty one clears the earlier state, so
        // an old "40001" is not taken for this failure.
        lastState_ = state ? state : "";
        throw SqlError(std::string("PostgreSQL: ") + PQresultErrorMessage(result.get()));
    }
}

const std::string& PostgresConnection::Prepared(std::string_view sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    // Entries are only ever cleared together, so the map's size gives an unused name: s0, then s1.
    const std::string name = "s" + std::to_string(statements_.size());
    Result result(PQprepare(conn_, name.c_str(), Placeholders(sql).c_str(), 0, nullptr));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        lastState_ = state ? state : "";
        throw SqlError(std::string("PostgreSQL prepare: ") + PQresultErrorMessage(result.get()));
    }
    return statements_.emplace(std::string(sql), name).first->second;
}

SqlResult PostgresConnection::Run(std::string_view sql, const SqlParams& params) {
    const std::string& name = Prepared(sql);
    // The pointers in values lead into these strings, so the vector gets its full size first and
    // does not move them. A null parameter keeps its null pointer, which libpq sends as SQL NULL.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (IsNull(params[i])) continue;
        texts[i] = AsText(params[i]);
        // Replaces the general text form with six fixed decimals: 2.5 is sent as 2.500000.
        if (const auto* d = std::get_if<double>(&params[i])) texts[i] = std::to_string(*d);
        values[i] = texts[i].c_str();
    }
    Result result(PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0));
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        lastState_ = state ? state : "";
        throw SqlError(std::string("PostgreSQL: ") + PQresultErrorMessage(result.get()));
    }
    SqlResult out;
    const int rows = PQntuples(result.get());
    const int columns = PQnfields(result.get());
    out.rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        SqlRow row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(Cell(result.get(), r, c));
        out.rows.push_back(std::move(row));
    }
    const char* changed = PQcmdTuples(result.get());
    // Commands without a row count give empty text, which counts as 0. A SELECT reports the rows
    // it returned.
    out.changes = changed && *changed ? std::stoll(changed) : 0;
    return out;
}

}  // namespace huefall::server
