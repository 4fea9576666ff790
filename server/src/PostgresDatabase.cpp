#include "PostgresDatabase.h"

#include "PostgresConnection.h"

namespace huefall::server {
namespace {
// Serialisation failures and deadlocks: the whole transaction is tried again.
bool Retryable(const std::string& state) { return state == "40001" || state == "40P01"; }
constexpr int kAttempts = 5;
}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& address, int connections) {
    for (int i = 0; i < connections; ++i) idle_.push_back(std::make_unique<PostgresConnection>(address));
}

PostgresDatabase::~PostgresDatabase() = default;

void PostgresDatabase::Transact(const std::function<void(SqlConnection&)>& work) {
    std::unique_ptr<PostgresConnection> connection;
    {
        std::unique_lock lock(mutex_);
        free_.wait(lock, [this] { return !idle_.empty(); });
        connection = std::move(idle_.back());
        idle_.pop_back();
    }
    struct GiveBack {
        PostgresDatabase* self;
        std::unique_ptr<PostgresConnection>& connection;
        ~GiveBack() {
            std::lock_guard lock(self->mutex_);
            self->idle_.push_back(std::move(connection));
            self->free_.notify_one();
        }
    } giveBack{this, connection};
    for (int attempt = 1;; ++attempt) {
        try {
            Begin(*connection);
            work(*connection);
            connection->Exec("COMMIT");
            return;
        } catch (const SqlError&) {
            const std::string state = connection->lastState();
            if (!connection->Broken()) {
                try {
                    connection->Exec("ROLLBACK");
                } catch (const SqlError&) {
                }
            }
            if (!Retryable(state) || attempt == kAttempts) throw;
        }
    }
}

// A connection the server dropped (PostgreSQL restarted) is only found out when it is used.
// Nothing has been done on it before BEGIN, so there it is replaced and BEGIN sent again;
// a transaction cut off later fails once, and its connection is replaced on its next use.
void PostgresDatabase::Begin(PostgresConnection& connection) {
    if (connection.Broken() && !connection.Reconnect()) throw SqlError("PostgreSQL cannot be reached.");
    try {
        connection.Exec("BEGIN");
    } catch (const SqlError&) {
        if (!connection.Broken() || !connection.Reconnect()) throw;
        connection.Exec("BEGIN");
    }
}

std::unique_ptr<Database> Database::OpenPostgres(const std::string& address, int connections) {
    return std::make_unique<PostgresDatabase>(address, connections);
}

}  // namespace huefall::server
