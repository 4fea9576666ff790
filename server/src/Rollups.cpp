/*
 * Turns a batch of stored events into increments for the rollup tables. Record notes the install's
 * day, lets Count reduce the batch to sums in memory, and hands those to Store, which writes them
 * once for everybody and once for each arm of the batch through InsertMany. Backfill feeds older
 * events through the same Record, so both routes count alike. The writes add to what is there, so
 * a caller must pass each event only once, inside the transaction it supplies.
 */
#include "Rollups.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "AdEventName.h"
#include "Database.h"
#include "EventRow.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
// Each reason ends in its underscore, so that whatever follows it in the event name is the level.
constexpr std::array kFailReasons = {"Time_out_", "Target_notReached_"};
constexpr std::array kShopItems = {std::pair{"EpisodeBuy_", "episode"}, std::pair{"ThemeBuy_", "theme"},
                                   std::pair{"TimerCapsule", "timeCapsule"}};

using Key = std::pair<std::string, std::string>;  // kind, subject

// Every install adds to the same few counts: spread over rows by install, so that concurrent
// transactions on PostgreSQL seldom wait for one another's row; the readers add the rows up.
constexpr std::size_t kShards = 16;
// At seven columns a full statement binds 350 parameters, which both backends accept.
constexpr std::size_t kRowsPerStatement = 50;

// Sums for one batch, not lifetime totals; Store adds them to the install's row in arm_installs.
struct PerInstall {
    std::int64_t sessions = 0, adShows = 0, wins = 0, losses = 0;
};

std::string LevelSubject(int episode, int level) { return std::to_string(episode) + ":" + std::to_string(level); }

// failure_reason_<e>_<reason><l>, the app service's form.
void CountFailure(const std::string& name, std::map<Key, std::int64_t>& counts) {
    // failure_reason_2_Time_out_17 loses its 15-character prefix, is cut at the next underscore
    // into episode 2 and Time_out_17, and counts under the subject 2:17:Time_out_. A name without
    // that second underscore, or with a reason not in the list, counts nothing.
    std::string_view rest(name);
    rest.remove_prefix(15);
    const auto cut = rest.find('_');
    if (cut == std::string_view::npos) return;
    const std::string episode(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
    for (const char* reason : kFailReasons) {
        if (!rest.starts_with(reason)) continue;
        const std::string level(rest.substr(std::string_view(reason).size()));
        counts[{"fail", episode + ":" + level + ":" + reason}] += 1;
    }
}

// The engine service's shop events: EpisodeBuy_<e> {episodeStatus}, ThemeBuy_ {<theme>: status}, TimerCapsule {status}.
void CountShop(const EventRow& row, const nlohmann::json& parameters, std::map<Key, std::int64_t>& counts) {
    // The single member's value decides the stage and its key is not looked at, which is what lets
    // ThemeBuy_ carry the theme as the key. Only the end of the status matters: one ending in
    // Finish on a ThemeBuy_ event counts under theme:Finish, and one with none of the three
    // endings counts nothing.
    for (const auto& [prefix, item] : kShopItems) {
        if (!row.name.starts_with(prefix) || !parameters.is_object() || parameters.size() != 1) continue;
        const auto& value = parameters.begin().value();
        if (!value.is_string()) return;
        std::string status = value.get<std::string>();
        for (const char* stage : {"Start", "Finish", "Error"})
            if (status.ends_with(stage)) counts[{"shop", std::string(item) + ":" + stage}] += 1;
    }
}

// StarRank names only the level: its episode is the one of the level event before it.
void CountStars(const nlohmann::json& parameters, const std::map<int, int>& episodeOfLevel,
                std::map<Key, std::int64_t>& counts) {
    if (!parameters.is_object() || parameters.size() != 1 || !parameters.begin().value().is_number_integer()) return;
    const int level = std::stoi(parameters.begin().key().substr(6));
    // The subject needs both numbers, so a rank whose level has no known episode is dropped. Three
    // stars on level 17 of episode 2 count under 2:17:3.
    const auto episode = episodeOfLevel.find(level);
    if (episode == episodeOfLevel.end()) return;
    counts[{"stars", LevelSubject(episode->second, level) + ":" + std::to_string(parameters.begin().value().get<int>())}] += 1;
}

// Finds the episode in which the install last finished each level. Rows come with the highest
// client_id first and emplace keeps the first entry per level, so the latest finish decides. Only
// the 50 newest finishes are read, so a level finished longer ago may be absent.
std::map<int, int> LastEpisodes(SqlConnection& c, const std::string& installId) {
    std::map<int, int> found;
    for (const auto& row : c.Run("SELECT level, episode FROM events WHERE install_id = ?1 AND service = 'engine' AND status = 'levelFinish' "
                                 "ORDER BY client_id DESC LIMIT 50", {installId}).rows)
        found.emplace(static_cast<int>(AsInt(row[0])), static_cast<int>(AsInt(row[1])));
    return found;
}

// What Count hands to Store: nothing in it names an arm or a day, so the same sums can be written
// for everybody and for each arm.
struct Counted {
    std::map<Key, std::int64_t> counts;
    std::map<std::pair<int, int>, bool> levels;  // started, and whether won
    PerInstall each;
};

// Goes through the batch in order, which matters because a StarRank takes its episode from the
// level events already passed. The connection is used only for the lookup in LastEpisodes; the
// counts are written later by Store.
Counted Count(SqlConnection& c, const std::string& installId, const std::string& service, const std::vector<EventRow>& rows) {
    Counted out;
    std::map<int, int> episodeOfLevel;
    bool looked = false;
    for (const EventRow& row : rows) {
        if (row.episode && row.level && !row.status.empty()) {
            // Done before the service check: level events of the engine service still tell
            // CountStars the episode, though only those of the app service are counted.
            episodeOfLevel[*row.level] = *row.episode;
            if (service != "app") continue;
            out.counts[{"level", LevelSubject(*row.episode, *row.level) + ":" + row.status}] += 1;
            // emplace leaves an existing entry alone, so starting a level again after winning it
            // in the same batch does not undo the win; a finish, by contrast, assigns true whether
            // or not a start was seen.
            if (row.status == "levelStart") out.levels.emplace(std::pair{*row.episode, *row.level}, false);
            if (row.status == "levelFinish") out.levels[{*row.episode, *row.level}] = true, ++out.each.wins;
            if (row.status == "levelFailed") ++out.each.losses;
        } else if (service == "engine") {
            if (row.name != "StarRank" && !row.name.starts_with("EpisodeBuy_") && row.name != "ThemeBuy_" && row.name != "TimerCapsule") continue;
            // With exceptions off, malformed text gives a discarded value. That is not an object,
            // so both counters below pass over it.
            const auto parameters = nlohmann::json::parse(row.parameters, nullptr, false);
            if (row.name == "StarRank") {
                // The stored events are queried at most once per batch, and only when a StarRank
                // turns up. emplace lets episodes learned from this batch stand over the stored
                // ones.
                if (!looked) {
                    for (const auto& [level, episode] : LastEpisodes(c, installId)) episodeOfLevel.emplace(level, episode);
                    looked = true;
                }
                CountStars(parameters, episodeOfLevel, out.counts);
            } else {
                CountShop(row, parameters, out.counts);
            }
        } else if (row.name == "AppLaunchEvent") {
            out.counts[{"session", ""}] += 1;
            ++out.each.sessions;
        } else if (row.name.starts_with("user_selected_language_")) {
            out.counts[{"language", row.name.substr(23)}] += 1;
        } else if (row.name.starts_with("failure_reason_")) {
            CountFailure(row.name, out.counts);
        } else if (const auto ad = AdEventName::Parse(row.name); ad && ad->stage != AdEventName::Stage::Other) {
            out.counts[{"ad", ad->network + ":" + ad->slot + ":" + AdEventName::StageName(ad->stage)}] += 1;
            if (ad->stage == AdEventName::Stage::Show) ++out.each.adShows;
        }
    }
    return out;
}

// One INSERT of many rows: `head` up to VALUES, `tail` from ON CONFLICT; each row `columns` values.
void InsertMany(SqlConnection& c, const std::string& head, const std::string& tail, std::size_t columns, const std::vector<SqlParams>& rows) {
    // Placeholders are numbered through the whole statement: with seven columns the second row
    // gets ?8 to ?14, matching the order in which the values are appended. Each row must therefore
    // hold exactly `columns` values. No two rows of a statement may share a conflict key, because
    // PostgreSQL refuses to update one row twice in a single INSERT. An empty list runs nothing.
    for (std::size_t start = 0; start < rows.size(); start += kRowsPerStatement) {
        const std::size_t count = std::min(kRowsPerStatement, rows.size() - start);
        std::string sql = head;
        SqlParams params;
        for (std::size_t r = 0; r < count; ++r) {
            sql += r ? ",(" : "(";
            for (std::size_t k = 0; k < columns; ++k) sql += (k ? ",?" : "?") + std::to_string(r * columns + k + 1);
            sql += ")";
            params.insert(params.end(), rows[start + r].begin(), rows[start + r].end());
        }
        c.Run(sql + " " + tail, params);
    }
}

void Store(SqlConnection& c, const std::string& installId, std::int64_t day, const std::vector<std::pair<std::string, std::string>>& arms,
           const Counted& counted) {
    // One install keeps to one shard. Should the hash differ in another build, the count merely
    // lands in another row, and the sum over shards stays right.
    const auto shard = static_cast<std::int64_t>(std::hash<std::string>{}(installId) % kShards);
    std::vector<SqlParams> counts, levels, armRows;
    for (const auto& [experiment, arm] : arms) {
        for (const auto& [key, count] : counted.counts) counts.push_back({key.first, key.second, day, experiment, arm, shard, count});
        for (const auto& [level, won] : counted.levels)
            levels.push_back({experiment, arm, std::int64_t{level.first}, std::int64_t{level.second}, installId, day, std::int64_t{won ? 1 : 0}});
        const PerInstall& e = counted.each;
        // The first entry of `arms` has an empty name and stands for everybody; arm_installs holds
        // rows for real arms only.
        if (!experiment.empty()) armRows.push_back({experiment, arm, installId, e.sessions, e.adShows, e.wins, e.losses});
    }
    // A conflict adds to the stored count, so writing the same batch twice would double it.
    InsertMany(c, "INSERT INTO rollups (kind, subject, day, experiment, arm, shard, count) VALUES",
               "ON CONFLICT (kind, subject, day, experiment, arm, shard) DO UPDATE SET count = rollups.count + excluded.count", 7, counts);
    // A conflict touches only `won`, and only upwards: first_day keeps the day of the first row,
    // and a later loss or restart cannot take a win back.
    InsertMany(c, "INSERT INTO level_players (experiment, arm, episode, level, install_id, first_day, won) VALUES",
               "ON CONFLICT (experiment, arm, episode, level, install_id) DO UPDATE SET "
               "won = CASE WHEN excluded.won > level_players.won THEN excluded.won ELSE level_players.won END", 7, levels);
    InsertMany(c, "INSERT INTO arm_installs (experiment, arm, install_id, sessions, ad_shows, wins, losses) VALUES",
               "ON CONFLICT (experiment, arm, install_id) DO UPDATE SET sessions = arm_installs.sessions + excluded.sessions, "
               "ad_shows = arm_installs.ad_shows + excluded.ad_shows, wins = arm_installs.wins + excluded.wins, "
               "losses = arm_installs.losses + excluded.losses", 7, armRows);
}
}  // namespace

// Integer division drops the time of day: seconds 172800 and 259199 both give day 2.
std::int64_t Rollups::Today() { return UnixNow() / 86400; }

void Rollups::Record(SqlConnection& c, const std::string& installId, const std::string& service, std::int64_t day,
                     const nlohmann::json& arms, const std::vector<EventRow>& rows) {
    if (rows.empty()) return;
    const auto created = c.Run("SELECT created FROM installs WHERE install_id = ?1", {installId});
    // An install without a row in installs is taken as first seen on the day of this batch.
    const std::int64_t firstDay = created.rows.empty() ? day : AsInt(created.rows[0][0]) / 86400;
    // Later batches of the same day find the row and leave it as it is.
    c.Run("INSERT INTO install_days (install_id, day, first_day) VALUES (?1, ?2, ?3) ON CONFLICT (install_id, day) DO NOTHING",
          {installId, day, firstDay});
    const Counted counted = Count(c, installId, service, rows);
    std::vector<std::pair<std::string, std::string>> within{{"", ""}};  // everybody, then each arm of the batch
    for (const auto& [experiment, arm] : arms.items())
        if (arm.is_string()) within.emplace_back(experiment, arm.get<std::string>());
    Store(c, installId, day, within, counted);
}

void Rollups::Backfill(Database& db) {
    // The mark and the counts share one transaction, so a failure part way keeps neither and the
    // next start can build the tables again.
    db.Transact([](SqlConnection& c) {
        // The mark first: a second server starting on the same database waits here, then finds it.
        if (c.Run("INSERT INTO rollup_marks (name) VALUES ('built') ON CONFLICT (name) DO NOTHING").changes == 0) return;
        // Events stored before the tables existed, read once per install and service in the order they came.
        const auto installs = c.Run("SELECT DISTINCT install_id FROM events");
        for (const auto& install : installs.rows) {
            const std::string installId = AsText(install[0]);
            for (const char* service : {"app", "engine"}) {
                const auto stored = c.Run("SELECT client_id, name, parameters, episode, level, status, received, arms FROM events "
                                          "WHERE install_id = ?1 AND service = ?2 ORDER BY client_id", {installId, service});
                std::vector<EventRow> rows;
                std::int64_t day = -1;
                std::string arms;
                // Record takes one day and one set of arms for all its rows, so neighbouring
                // events that agree in both are gathered and passed on together. With nothing
                // gathered, as before the first event, it does nothing.
                const auto flush = [&] {
                    if (!rows.empty()) Record(c, installId, service, day, nlohmann::json::parse(arms, nullptr, false), rows);
                    rows.clear();
                };
                for (const auto& r : stored.rows) {
                    const std::int64_t rowDay = AsInt(r[6]) / 86400;
                    // Must come before day and arms are overwritten, because flush reads them by
                    // reference and needs those of the rows already gathered. For events of days
                    // 5, 5 and 6, the third row sends off the first two under day 5.
                    if (rowDay != day || AsText(r[7]) != arms) flush();
                    day = rowDay;
                    arms = AsText(r[7]);
                    EventRow row{AsInt(r[0]), AsText(r[1]), AsText(r[2]), "", std::nullopt, std::nullopt, AsText(r[5])};
                    // A null column leaves the optional empty, and Count then treats the row as
                    // something other than a level event.
                    if (!IsNull(r[3])) row.episode = static_cast<int>(AsInt(r[3]));
                    if (!IsNull(r[4])) row.level = static_cast<int>(AsInt(r[4]));
                    rows.push_back(std::move(row));
                }
                // The last group has no following row to trigger its flush.
                flush();
            }
        }
    });
}

}  // namespace huefall::server
