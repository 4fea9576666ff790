/*
 * Queues analytics events in a SQLite table until they are reported as delivered. Append writes a
 * batch, Unsent reads the oldest waiting rows of a service without changing them, and MarkSent
 * flags delivered ids and then trims old sent rows. A reader therefore gets the same events again
 * until it marks them. Both writing calls use a transaction, so a failure leaves no half-finished
 * batch. The constructor either yields an open database with its schema in place or throws.
 */
#include "platform/AnalyticsEventStore.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace huefall {
namespace {
// Owns one prepared statement and finalises it when the scope ends. A failed prepare leaves the
// pointer null, which the bool conversion reports and finalising tolerates. Callers test it before
// binding or stepping.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }
    void Bind(int index, const std::string& text) const {
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because Append binds
        // temporary strings that are gone before the step.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // A NULL column reads as an empty string. The byte count is asked for after the text
        // conversion, so it measures the converted text.
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// AUTOINCREMENT never reuses an id, so one held by an uploader cannot come to mean a newer event
// after pruning. The index matches the filter and order of Unsent, which can then read rows
// without sorting.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_events("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, service TEXT NOT NULL, name TEXT NOT NULL, "
    "parameters TEXT NOT NULL, time TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS analytics_events_unsent ON analytics_events(service, sent, id);";
}  // namespace

std::string ParametersJson(const std::vector<AnalyticsRecord::Parameter>& parameters) {
    // The ordered variant keeps parameters in the order given, where the default json type would
    // sort them by name. A repeated name keeps its first place but takes the last value.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& p : parameters) {
        if (p.integer) {
            try {
                // stoll throws when the text does not begin with a number or the number does not
                // fit, and the value is then stored as a string.
                object[p.name] = std::stoll(p.value);
                continue;
            } catch (const std::exception&) {
                // not a number after all: it goes as text
            }
        }
        object[p.name] = p.value;
    }
    // Invalid UTF-8 is replaced with the substitute character; the default handler would throw and
    // lose the whole event.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string IsoTime(AnalyticsRecord::Clock::time_point time) {
    using namespace std::chrono;
    // Milliseconds since the epoch are split into whole seconds and a remainder: 1500 becomes
    // 1970-01-01T00:00:01.500Z.
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
    return text;
}

AnalyticsEventStore::AnalyticsEventStore(const std::filesystem::path& file) : file_(file) {
    std::error_code ec;
    // An error here is not reported directly; if the folder is really missing, the open below
    // fails and gives the reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. The message belongs to
        // it, so it is copied before the close.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        // A constructor that throws never gets its destructor run, which is why the connection is
        // closed by hand first.
        throw AnalyticsStoreError("Cannot open the analytics file " + file.string() + ": " + reason + ".");
    }
    // Lets a statement wait up to five seconds for another connection's lock before failing. It is
    // set before the statements below, which may already meet one.
    sqlite3_busy_timeout(db_, 5000);
    // NORMAL is durable in WAL mode except on a power cut, and keeps each append cheap.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") || !Exec(kSchema)) {
        std::string reason = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw AnalyticsStoreError("The analytics file " + file.string() + " is not usable: " + reason + ".");
    }
}

AnalyticsEventStore::~AnalyticsEventStore() { sqlite3_close(db_); }

bool AnalyticsEventStore::Exec(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool AnalyticsEventStore::Append(const std::vector<AnalyticsRecord>& records) {
    if (records.empty()) return true;
    // IMMEDIATE takes the write lock at once, so a busy file is noticed here and not halfway
    // through the inserts.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    {
        // Prepared once and reused for each record. The inner block finalises it before the
        // commit.
        Statement st(db_, "INSERT INTO analytics_events(service, name, parameters, time) VALUES(?1, ?2, ?3, ?4)");
        if (!st) {
            Exec("ROLLBACK");
            return false;
        }
        for (const AnalyticsRecord& r : records) {
            st.Bind(1, r.service);
            st.Bind(2, r.name);
            st.Bind(3, ParametersJson(r.parameters));
            st.Bind(4, IsoTime(r.time));
            const bool done = sqlite3_step(st.get()) == SQLITE_DONE;
            // A statement must be reset before it can be bound again. The result was saved first,
            // so the reset does not hide a failed insert.
            sqlite3_reset(st.get());
            if (!done) {
                Exec("ROLLBACK");
                return false;
            }
        }
    }
    if (Exec("COMMIT")) return true;
    // A failed commit can leave the transaction open, and the next BEGIN on this connection would
    // then be refused.
    Exec("ROLLBACK");
    return false;
}

std::vector<StoredAnalyticsRecord> AnalyticsEventStore::Unsent(const std::string& service, std::size_t limit) const {
    std::vector<StoredAnalyticsRecord> rows;
    Statement st(db_, "SELECT id, service, name, parameters, time FROM analytics_events "
                      "WHERE service = ?1 AND sent = 0 ORDER BY id LIMIT ?2");
    if (!st) return rows;
    st.Bind(1, service);
    sqlite3_bind_int64(st.get(), 2, static_cast<sqlite3_int64>(limit));
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
        // Result columns count from 0, while the bind parameters above count from 1.
        rows.push_back({sqlite3_column_int64(st.get(), 0), st.Text(1), st.Text(2), st.Text(3), st.Text(4)});
    }
    return rows;
}

std::size_t AnalyticsEventStore::UnsentCount(const std::string& service) const {
    Statement st(db_, "SELECT COUNT(*) FROM analytics_events WHERE service = ?1 AND sent = 0");
    if (!st) return 0;
    st.Bind(1, service);
    return sqlite3_step(st.get()) == SQLITE_ROW ? static_cast<std::size_t>(sqlite3_column_int64(st.get(), 0)) : 0;
}

// Marks all the ids or none. An id that matches no row is not an error, so marking the same event
// twice is harmless.
bool AnalyticsEventStore::MarkSent(const std::vector<std::int64_t>& ids) {
    if (ids.empty()) return true;
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    {
        Statement st(db_, "UPDATE analytics_events SET sent = 1 WHERE id = ?1");
        ok = static_cast<bool>(st);
        for (size_t i = 0; ok && i < ids.size(); ++i) {
            sqlite3_bind_int64(st.get(), 1, ids[i]);
            ok = sqlite3_step(st.get()) == SQLITE_DONE;
            sqlite3_reset(st.get());
        }
    }
    // The commit is attempted only if each update worked; either kind of failure ends in the
    // rollback.
    if (!ok || !Exec("COMMIT")) {
        Exec("ROLLBACK");
        return false;
    }
    // Runs after the commit, so a failed trim cannot undo the marks or change the result.
    PruneSent();
    return true;
}

void AnalyticsEventStore::PruneSent() {
    // Both conditions require sent = 1, so waiting events are never deleted however many there
    // are. With 10003 sent rows, the three with the lowest ids go.
    Statement st(db_, "DELETE FROM analytics_events WHERE sent = 1 AND id NOT IN "
                      "(SELECT id FROM analytics_events WHERE sent = 1 ORDER BY id DESC LIMIT ?1)");
    if (!st) return;
    sqlite3_bind_int64(st.get(), 1, static_cast<sqlite3_int64>(kKeptSent));
    sqlite3_step(st.get());
}

}  // namespace huefall
