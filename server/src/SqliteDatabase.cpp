/*
 * Shares one SQLite file between threads: writers queue for a single connection, readers borrow
 * one from a pool. Both run the caller's work through InTransaction, which commits when it returns
 * and rolls back when it throws.
 */
#include "SqliteDatabase.h"

#include "SqliteConnection.h"

namespace huefall::server {

SqliteDatabase::SqliteDatabase(const std::string& file, int readers) {
    writer_ = std::make_unique<SqliteConnection>(file);
    for (int i = 0; i < readers; ++i) idleReaders_.push_back(std::make_unique<SqliteConnection>(file));
}

SqliteDatabase::~SqliteDatabase() = default;

namespace {
void InTransaction(SqliteConnection& connection, const char* begin, const std::function<void(SqlConnection&)>& work) {
    connection.Exec(begin);
    try {
        work(connection);
        connection.Exec("COMMIT");
    } catch (...) {
        try {
            connection.Exec("ROLLBACK");
        } catch (const SqlError&) {
            // The failed statement may already have ended the transaction.
        }
        // The caller gets the first error, not one from the rollback.
        throw;
    }
}
}  // namespace

void SqliteDatabase::Transact(const std::function<void(SqlConnection&)>& work) {
    std::lock_guard lock(writerMutex_);
    // IMMEDIATE takes the write lock at the start, so work that reads before it writes cannot fail
    // halfway while upgrading its lock.
    InTransaction(*writer_, "BEGIN IMMEDIATE", work);
}

void SqliteDatabase::Read(const std::function<void(SqlConnection&)>& work) {
    std::unique_ptr<SqliteConnection> reader;
    {
        std::unique_lock lock(readersMutex_);
        // With four readers, a fifth concurrent Read waits here until one is handed back.
        readerFree_.wait(lock, [this] { return !idleReaders_.empty(); });
        reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
    }
    // Returns the connection even when work throws. Declared after reader, it is destroyed first,
    // while reader still owns the connection.
    struct GiveBack {
        SqliteDatabase* self;
        std::unique_ptr<SqliteConnection>& reader;
        ~GiveBack() {
            std::lock_guard lock(self->readersMutex_);
            self->idleReaders_.push_back(std::move(reader));
            self->readerFree_.notify_one();
        }
    } giveBack{this, reader};
    InTransaction(*reader, "BEGIN", work);
}

std::unique_ptr<Database> Database::OpenSqlite(const std::string& file) { return std::make_unique<SqliteDatabase>(file); }

}  // namespace huefall::server
