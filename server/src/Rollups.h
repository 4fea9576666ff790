#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class Database;
class SqlConnection;
struct EventRow;

// The counts the operator's figures read, kept up to date in the transaction that stores the
// events, so a figure reads a few small tables however many events there are:
// - rollups: (kind, subject, day, experiment, arm, shard) -> count; every event counts once for
//   everybody (experiment and arm empty) and once in each arm its batch names;
// - install_days: the days each install sent something, with the day it was first seen;
// - level_players: who started (and who won) each level, everybody and per arm;
// - arm_installs: per install and arm its sessions, ad shows, wins and losses.
// Days are whole days since 1970 (UTC), the day the server received the events.
class Rollups {
public:
    static void Record(SqlConnection& c, const std::string& installId, const std::string& service, std::int64_t day,
                       const nlohmann::json& arms, const std::vector<EventRow>& rows);
    // Fills the tables from the stored events once, for a database that had events before them.
    static void Backfill(Database& db);
    static std::int64_t Today();
};

}  // namespace huefall::server
