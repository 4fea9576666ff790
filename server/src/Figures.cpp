#include "Figures.h"

#include <map>

#include <nlohmann/json.hpp>

#include "Database.h"
#include "EventRow.h"

namespace huefall::server {
namespace {
// A LIKE pattern that finds `"experiment":"arm"` in the stored arms, with LIKE's own
// wildcards taken literally.
std::string ArmPattern(const std::string& experiment, const std::string& arm) {
    std::string pattern = "%";
    for (const char c : nlohmann::json(experiment).dump() + ":" + nlohmann::json(arm).dump()) {
        if (c == '%' || c == '_' || c == '\\') pattern.push_back('\\');
        pattern.push_back(c);
    }
    return pattern + "%";
}
}  // namespace

bool Figures::ValidDay(const std::string& day) {
    return day.size() == 10 && EventRow::ValidTime(day + "T00:00:00Z");
}

nlohmann::json Figures::Levels(const LevelQuery& query) {
    std::string sql = "SELECT episode, level, status, COUNT(*), COUNT(DISTINCT install_id) FROM events WHERE episode IS NOT NULL AND service = 'app'";
    SqlParams params;
    const auto bound = [&](const char* condition, SqlValue value) {
        params.push_back(std::move(value));
        sql += std::string(" AND ") + condition + std::to_string(params.size());
    };
    if (!query.from.empty()) bound("day >= ?", query.from);
    if (!query.to.empty()) bound("day <= ?", query.to);
    if (query.experiment && query.arm) {
        bound("arms LIKE ?", ArmPattern(*query.experiment, *query.arm));
        sql += " ESCAPE '\\'";
    }
    if (db_.dialect() == Dialect::Postgres) {
        // A DATE column compares with text only through a cast.
        for (const char* day : {"day >= ?", "day <= ?"}) {
            for (std::size_t at = sql.find(day); at != std::string::npos; at = sql.find(day, at + 1)) sql.replace(at, 3, "day::text");
        }
    }
    sql += " GROUP BY episode, level, status ORDER BY episode, level";
    std::map<std::pair<std::int64_t, std::int64_t>, nlohmann::json> levels;
    for (const auto& row : db_.ReadQuery(sql, params).rows) {
        auto& level = levels[{AsInt(row[0]), AsInt(row[1])}];
        if (level.is_null()) level = {{"episode", AsInt(row[0])}, {"level", AsInt(row[1])}, {"levelStart", 0}, {"levelFinish", 0},
                                      {"levelFailed", 0}, {"levelQuit", 0}, {"players", 0}};
        level[AsText(row[2])] = AsInt(row[3]);
        if (AsText(row[2]) == "levelStart") level["players"] = AsInt(row[4]);
    }
    nlohmann::json list = nlohmann::json::array();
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
    player["events"] = AsInt(events.rows.at(0)[0]);
    const auto won = db_.ReadQuery("SELECT COUNT(DISTINCT episode * 100000 + level) FROM events WHERE install_id = ?1 AND service = 'app' "
                                   "AND status = 'levelFinish'", {installId});
    player["levelsWon"] = AsInt(won.rows.at(0)[0]);
    const auto arms = db_.ReadQuery("SELECT arms FROM events WHERE install_id = ?1 ORDER BY received DESC LIMIT 1", {installId});
    player["arms"] = arms.rows.empty() ? nlohmann::json::object() : nlohmann::json::parse(AsText(arms.rows[0][0]), nullptr, false);
    return player;
}

nlohmann::json Figures::Players(std::int64_t offset, std::int64_t limit) {
    const auto rows = db_.ReadQuery("SELECT install_id, nickname, created, last_seen FROM installs ORDER BY last_seen DESC, install_id "
                                    "LIMIT ?1 OFFSET ?2", {limit, offset});
    nlohmann::json list = nlohmann::json::array();
    for (const auto& row : rows.rows)
        list.push_back({{"installId", AsText(row[0])}, {"nickname", AsText(row[1])}, {"created", AsInt(row[2])}, {"lastSeen", AsInt(row[3])}});
    const auto total = AsInt(db_.ReadQuery("SELECT COUNT(*) FROM installs").rows.at(0).at(0));
    return {{"offset", offset}, {"players", total}, {"entries", list}};
}

}  // namespace huefall::server
