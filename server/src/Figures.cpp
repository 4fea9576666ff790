/*
 * Answers the operator's questions with SQL reads and shapes the rows as JSON; nothing here
 * writes. The per-level answer is merged from two tables: summed counts create the levels, then
 * the player rows fill in two more fields of levels already there. The per-player answers come
 * from the installs, scores and events tables. Days travel as text up to DayNumber, which cuts at
 * fixed positions, so a day must pass ValidDay before it reaches Levels or Day.
 */
#include "Figures.h"

#include <chrono>
#include <map>

#include <nlohmann/json.hpp>

#include "Database.h"
#include "EventRow.h"

namespace huefall::server {
namespace {
// Whole days since 1970 of "YYYY-MM-DD" (checked before).
std::int64_t DayNumber(const std::string& day) {
    // The cuts at 0, 5 and 8 fit ten-character days alone, and stoi and stoul throw on text
    // without digits. "1970-02-01" becomes 31.
    const std::chrono::year_month_day ymd{std::chrono::year(std::stoi(day.substr(0, 4))), std::chrono::month(std::stoul(day.substr(5, 2))),
                                          std::chrono::day(std::stoul(day.substr(8, 2)))};
    return std::chrono::sys_days(ymd).time_since_epoch().count();
}

nlohmann::json EmptyLevel(std::int64_t episode, std::int64_t level) {
    // All fields are there from the start, so a level with no quits still answers 0. The four star
    // slots are indexed by the number of stars, 0 to 3.
    return {{"episode", episode}, {"level", level}, {"levelStart", 0}, {"levelFinish", 0}, {"levelFailed", 0}, {"levelQuit", 0},
            {"players", 0}, {"winners", 0}, {"timeOut", 0}, {"targetMissed", 0}, {"stars", {0, 0, 0, 0}}};
}

// "e:l:rest" of a rollup's subject.
bool SplitLevel(const std::string& subject, std::int64_t& episode, std::int64_t& level, std::string& rest) {
    // "2:15:levelStart" has its colons at 1 and 4, giving episode 2, level 15 and the rest
    // "levelStart". With no colon at all, a + 1 wraps to 0 and the second search fails too, so the
    // check below catches both cases.
    const auto a = subject.find(':'), b = subject.find(':', a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    episode = std::stoll(subject.substr(0, a));
    level = std::stoll(subject.substr(a + 1, b - a - 1));
    rest = subject.substr(b + 1);
    return true;
}
}  // namespace

bool Figures::ValidDay(const std::string& day) {
    // Midnight is added so that the check for event times serves for days too; the length pins the
    // text to the positions DayNumber cuts at.
    return day.size() == 10 && EventRow::ValidTime(day + "T00:00:00Z");
}

std::int64_t Figures::Day(const std::string& day) { return DayNumber(day); }

nlohmann::json Figures::Levels(const LevelQuery& query) {
    const std::string experiment = query.experiment.value_or(""), arm = query.arm.value_or("");
    // An open bound becomes day 0 or day 2^40, far beyond real dates, so one SQL text serves with
    // and without bounds. Both ends are inclusive.
    const std::int64_t from = query.from.empty() ? 0 : DayNumber(query.from), to = query.to.empty() ? (std::int64_t{1} << 40) : DayNumber(query.to);
    std::map<std::pair<std::int64_t, std::int64_t>, nlohmann::json> levels;
    // The map's operator[] inserts a null for a new key, which marks it as still to be filled.
    // References into a std::map stay valid while others are inserted.
    const auto at = [&](std::int64_t e, std::int64_t l) -> nlohmann::json& {
        auto& level = levels[{e, l}];
        if (level.is_null()) level = EmptyLevel(e, l);
        return level;
    };
    // Grouping sums the days away and leaves one row per kind and subject, which is why the loop
    // can assign a count instead of adding to it.
    const auto counts = db_.ReadQuery("SELECT kind, subject, SUM(count) FROM rollups WHERE experiment = ?1 AND arm = ?2 "
                                      "AND kind IN ('level', 'fail', 'stars') AND day >= ?3 AND day <= ?4 GROUP BY kind, subject",
                                      {experiment, arm, from, to});
    for (const auto& row : counts.rows) {
        std::int64_t e = 0, l = 0;
        std::string rest;
        if (!SplitLevel(AsText(row[1]), e, l, rest)) continue;
        auto& level = at(e, l);
        const std::string kind = AsText(row[0]);
        const std::int64_t n = AsInt(row[2]);
        // For this kind the subject's rest is itself the JSON field: "1:4:levelQuit" sets
        // levelQuit of episode 1, level 4. For stars the rest is a digit, so "2" fills slot 2.
        if (kind == "level") level[rest] = n;
        else if (kind == "fail") level[rest == "Time_out_" ? "timeOut" : "targetMissed"] = n;
        else if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '3') level["stars"][rest[0] - '0'] = n;
    }
    // These rows are picked by first_day, whereas the counts above go by the day of the count. A
    // player whose first_day lies before the range is left out here even if counts within the
    // range include their plays.
    const auto players = db_.ReadQuery("SELECT episode, level, COUNT(*), SUM(won) FROM level_players WHERE experiment = ?1 AND arm = ?2 "
                                       "AND first_day >= ?3 AND first_day <= ?4 GROUP BY episode, level", {experiment, arm, from, to});
    for (const auto& row : players.rows) {
        const auto found = levels.find({AsInt(row[0]), AsInt(row[1])});
        // A level without counts in the range is not added for its players alone.
        if (found == levels.end()) continue;
        found->second["players"] = AsInt(row[2]);
        found->second["winners"] = AsInt(row[3]);
    }
    nlohmann::json list = nlohmann::json::array();
    // The map's key order lists the levels by episode, then level. Moving empties the map's
    // values, so nothing may read them afterwards.
    for (auto& [key, level] : levels) list.push_back(std::move(level));
    return {{"levels", list}};
}

nlohmann::json Figures::Player(const std::string& installId) {
    const auto install = db_.ReadQuery("SELECT nickname, created, last_seen FROM installs WHERE install_id = ?1", {installId});
    if (install.rows.empty()) return nullptr;
    nlohmann::json player = {{"installId", installId}, {"nickname", AsText(install.rows[0][0])}, {"created", AsInt(install.rows[0][1])},
                             {"lastSeen", AsInt(install.rows[0][2])}, {"scores", nlohmann::json::object()}};
    for (const auto& row : db_.ReadQuery("SELECT board, score FROM scores WHERE install_id = ?1", {installId}).rows)
        player["scores"][AsText(row[0])] = AsInt(row[1]);
    const auto events = db_.ReadQuery("SELECT COUNT(*), MAX(received) FROM events WHERE install_id = ?1", {installId});
    // An aggregate without GROUP BY gives one row even when nothing matches, so at(0) holds for an
    // install without events.
    player["events"] = AsInt(events.rows.at(0)[0]);
    // Episode and level are packed into one number so that a level won repeatedly counts once:
    // episode 3, level 12 is 300012. This stays unambiguous while level numbers are below 100000.
    const auto won = db_.ReadQuery("SELECT COUNT(DISTINCT episode * 100000 + level) FROM events WHERE install_id = ?1 AND service = 'app' "
                                   "AND status = 'levelFinish'", {installId});
    player["levelsWon"] = AsInt(won.rows.at(0)[0]);
    // The arms are those stored with the newest event received, not worked out afresh; without
    // events the answer is an empty object.
    const auto arms = db_.ReadQuery("SELECT arms FROM events WHERE install_id = ?1 ORDER BY received DESC LIMIT 1", {installId});
    player["arms"] = arms.rows.empty() ? nlohmann::json::object() : nlohmann::json::parse(AsText(arms.rows[0][0]), nullptr, false);
    return player;
}

nlohmann::json Figures::Players(std::int64_t offset, std::int64_t limit) {
    // install_id breaks ties between equal last_seen values; without it their order could differ
    // from one page to the next.
    const auto rows = db_.ReadQuery("SELECT install_id, nickname, created, last_seen FROM installs ORDER BY last_seen DESC, install_id "
                                    "LIMIT ?1 OFFSET ?2", {limit, offset});
    nlohmann::json list = nlohmann::json::array();
    for (const auto& row : rows.rows)
        list.push_back({{"installId", AsText(row[0])}, {"nickname", AsText(row[1])}, {"created", AsInt(row[2])}, {"lastSeen", AsInt(row[3])}});
    const auto total = AsInt(db_.ReadQuery("SELECT COUNT(*) FROM installs").rows.at(0).at(0));
    return {{"offset", offset}, {"players", total}, {"entries", list}};
}

}  // namespace huefall::server
