#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Database.h"

namespace huefall::server {

class SqliteConnection;

// One SQLite file in WAL mode: one writing connection, taken in turn, and a few reading ones
// beside it. synchronous=NORMAL keeps every committed transaction through a crash of the
// process (the WAL is written before COMMIT returns); only a power cut can lose the last ones.
class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(const std::string& file, int readers = 4);
    ~SqliteDatabase() override;

    Dialect dialect() const override { return Dialect::Sqlite; }
    void Transact(const std::function<void(SqlConnection&)>& work) override;
    void Read(const std::function<void(SqlConnection&)>& work) override;

private:
    std::unique_ptr<SqliteConnection> writer_;
    std::mutex writerMutex_;
    std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
    std::mutex readersMutex_;
    std::condition_variable readerFree_;
};

}  // namespace huefall::server
