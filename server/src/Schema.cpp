/*
 * Brings a database to the layout the server expects and keeps daily partitions ready on
 * PostgreSQL. Create runs the shared script and the dialect's events table in one transaction,
 * then makes the partitions and lets Rollups fill its tables from events already stored.
 * EnsureEventDays can also be called by itself, and needs the events table to exist. The
 * statements create only what is absent, so running them again on a finished database is harmless.
 */
#include "Schema.h"

#include <string>

#include "Database.h"
#include "Rollups.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
// The tables both backends share, with the few words that differ filled in.
std::string Common(Dialect dialect) {
    // SQLite hands out ids by itself for an INTEGER PRIMARY KEY, while PostgreSQL needs an
    // identity column. GENERATED ALWAYS makes it refuse an ordinary INSERT that supplies its own
    // id.
    const std::string serial = dialect == Dialect::Postgres ? "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY";
    // IF NOT EXISTS skips a table that is already there, whatever its columns, so editing a column
    // here does not change existing databases. The order counts too: experiments has to come
    // before experiment_arms, which refers to it.
    return R"(
CREATE TABLE IF NOT EXISTS installs (
  install_id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, nickname TEXT NOT NULL,
  created BIGINT NOT NULL, last_seen BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS config_values (key TEXT PRIMARY KEY, value TEXT NOT NULL, updated BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS experiments (
  id )" + serial + R"(, name TEXT NOT NULL UNIQUE, key TEXT NOT NULL, running INTEGER NOT NULL,
  created BIGINT NOT NULL, stopped BIGINT);
CREATE TABLE IF NOT EXISTS experiment_arms (
  experiment_id BIGINT NOT NULL REFERENCES experiments(id), arm TEXT NOT NULL, value TEXT NOT NULL,
  share INTEGER NOT NULL, stopped INTEGER NOT NULL, position INTEGER NOT NULL, PRIMARY KEY (experiment_id, arm));
CREATE TABLE IF NOT EXISTS batches (
  install_id TEXT NOT NULL, batch_id TEXT NOT NULL, received BIGINT NOT NULL, stored INTEGER NOT NULL,
  PRIMARY KEY (install_id, batch_id));
CREATE TABLE IF NOT EXISTS event_marks (
  install_id TEXT NOT NULL, service TEXT NOT NULL, last_id BIGINT NOT NULL, PRIMARY KEY (install_id, service));
CREATE TABLE IF NOT EXISTS scores (
  board TEXT NOT NULL, install_id TEXT NOT NULL, score BIGINT NOT NULL, updated BIGINT NOT NULL,
  PRIMARY KEY (board, install_id));
CREATE INDEX IF NOT EXISTS scores_rank ON scores (board, score DESC, updated, install_id);
CREATE TABLE IF NOT EXISTS creatives (
  id )" + serial + R"(, slot TEXT NOT NULL, picture TEXT NOT NULL, picture_type TEXT NOT NULL,
  text TEXT NOT NULL, target TEXT NOT NULL, weight INTEGER NOT NULL, active INTEGER NOT NULL,
  shows BIGINT NOT NULL, clicks BIGINT NOT NULL, created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS rollups (
  kind TEXT NOT NULL, subject TEXT NOT NULL, day BIGINT NOT NULL, experiment TEXT NOT NULL, arm TEXT NOT NULL,
  shard INTEGER NOT NULL, count BIGINT NOT NULL, PRIMARY KEY (kind, subject, day, experiment, arm, shard));
CREATE INDEX IF NOT EXISTS rollups_arm ON rollups (experiment, arm, kind);
CREATE TABLE IF NOT EXISTS install_days (
  install_id TEXT NOT NULL, day BIGINT NOT NULL, first_day BIGINT NOT NULL, PRIMARY KEY (install_id, day));
CREATE INDEX IF NOT EXISTS install_days_day ON install_days (day);
CREATE TABLE IF NOT EXISTS level_players (
  experiment TEXT NOT NULL, arm TEXT NOT NULL, episode INTEGER NOT NULL, level INTEGER NOT NULL, install_id TEXT NOT NULL,
  first_day BIGINT NOT NULL, won INTEGER NOT NULL, PRIMARY KEY (experiment, arm, episode, level, install_id));
CREATE TABLE IF NOT EXISTS arm_installs (
  experiment TEXT NOT NULL, arm TEXT NOT NULL, install_id TEXT NOT NULL, sessions BIGINT NOT NULL, ad_shows BIGINT NOT NULL,
  wins BIGINT NOT NULL, losses BIGINT NOT NULL, PRIMARY KEY (experiment, arm, install_id));
CREATE TABLE IF NOT EXISTS rollup_marks (name TEXT PRIMARY KEY);
CREATE INDEX IF NOT EXISTS installs_created ON installs (created);
CREATE TABLE IF NOT EXISTS rate_buckets (bucket TEXT PRIMARY KEY, tokens DOUBLE PRECISION NOT NULL, at DOUBLE PRECISION NOT NULL);
CREATE TABLE IF NOT EXISTS operator_sessions (
  id_hash TEXT PRIMARY KEY, csrf TEXT NOT NULL, user_name TEXT NOT NULL, expires BIGINT NOT NULL);
)";
}

// The same columns as the PostgreSQL table, but unpartitioned and with the day as text; a column
// added to one has to be added to the other.
const char* kSqliteEvents = R"(
CREATE TABLE IF NOT EXISTS events (
  day TEXT NOT NULL, install_id TEXT NOT NULL, service TEXT NOT NULL, client_id BIGINT NOT NULL,
  name TEXT NOT NULL, parameters TEXT NOT NULL, client_time TEXT NOT NULL, received BIGINT NOT NULL,
  arms TEXT NOT NULL, episode INTEGER, level INTEGER, status TEXT);
CREATE INDEX IF NOT EXISTS events_level ON events (episode, level);
CREATE INDEX IF NOT EXISTS events_install ON events (install_id);
)";

// The default partition takes rows for days that have no partition of their own; without it
// PostgreSQL would reject such an insert.
const char* kPostgresEvents = R"(
CREATE TABLE IF NOT EXISTS events (
  day DATE NOT NULL, install_id TEXT NOT NULL, service TEXT NOT NULL, client_id BIGINT NOT NULL,
  name TEXT NOT NULL, parameters TEXT NOT NULL, client_time TEXT NOT NULL, received BIGINT NOT NULL,
  arms TEXT NOT NULL, episode INTEGER, level INTEGER, status TEXT) PARTITION BY RANGE (day);
CREATE TABLE IF NOT EXISTS events_default PARTITION OF events DEFAULT;
CREATE INDEX IF NOT EXISTS events_level ON events (episode, level);
CREATE INDEX IF NOT EXISTS events_install ON events (install_id);
)";

// Cuts the script at each semicolon without regard to quotes or comments, so the scripts above
// must not contain one inside a literal or a comment.
void RunScript(SqlConnection& c, const std::string& script) {
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find(';', start);
        if (end == std::string::npos) end = script.size();
        const std::string statement = script.substr(start, end - start);
        // The newline after the last semicolon would otherwise be run as an empty statement.
        if (statement.find_first_not_of(" \n") != std::string::npos) c.Run(statement);
        start = end + 1;
    }
}
}  // namespace

void Schema::Create(Database& db) {
    // Two servers starting on one new database may both try; the second finds the tables.
    for (int attempt = 0;; ++attempt) {
        try {
            db.Transact([&](SqlConnection& c) {
                RunScript(c, Common(db.dialect()));
                RunScript(c, db.dialect() == Dialect::Postgres ? kPostgresEvents : kSqliteEvents);
            });
            break;
        } catch (const SqlError&) {
            // Attempts 0 and 1 are followed by another try straight away; the error of the third
            // goes to the caller and stops the start.
            if (attempt == 2) throw;
        }
    }
    // Both steps need the tables from above: partitions attach to events, and Backfill reads
    // events and writes the rollup tables.
    EnsureEventDays(db, std::chrono::system_clock::now());
    Rollups::Backfill(db);
}

void Schema::EnsureEventDays(Database& db, std::chrono::system_clock::time_point now) {
    // The SQLite events table has no partitions to make.
    if (db.dialect() != Dialect::Postgres) return;
    // Covers yesterday to the day after tomorrow: called on the 10th, it makes the 9th, 10th, 11th
    // and 12th. A server that keeps running has to call this again within that span, or later
    // events go to the default partition.
    for (int ahead = -1; ahead <= 2; ++ahead) {
        const auto day = now + std::chrono::hours(24 * ahead);
        // The name and bounds are dates the server computes, never outside text.
        const std::string from = UtcDay(day), to = UtcDay(day + std::chrono::hours(24));
        std::string name = "events_" + from;
        // An unquoted SQL name cannot contain hyphens, though the quoted bounds keep theirs.
        std::erase(name, '-');
        // PostgreSQL includes the lower bound and excludes the upper, so neighbouring days can
        // share a bound without overlapping.
        const std::string sql = "CREATE TABLE IF NOT EXISTS " + name + " PARTITION OF events FOR VALUES FROM ('" + from +
                                "') TO ('" + to + "')";
        try {
            // Each day gets its own transaction, because an error in PostgreSQL spoils the whole
            // transaction and would take the other days with it.
            db.Transact([&](SqlConnection& c) { c.Run(sql); });
        } catch (const SqlError&) {
            // Another server made it first, or the default partition already holds that day.
        }
    }
}

}  // namespace huefall::server
