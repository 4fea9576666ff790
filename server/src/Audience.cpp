/*
 * Builds the audience report for a range of whole UTC days by running grouped queries and merging
 * them into one record per day. Figures first creates a zeroed record for each day, so a day
 * without rows still appears, then lays each query's counts over it. Totals by language and shop
 * item come from the rollups of the same range, while the install total covers the whole table and
 * retention depends on the last day alone.
 */
#include "Audience.h"

#include <map>

#include <nlohmann/json.hpp>

#include "Database.h"
#include "UtcDay.h"

namespace huefall::server {
namespace {
constexpr std::array kRetentionDays = {1, 7, 30};

std::string DayText(std::int64_t day) { return UtcDay(std::chrono::system_clock::time_point(std::chrono::hours(24 * day))); }

// Rollup counts by subject, over the days.
std::map<std::string, std::int64_t> BySubject(Database& db, const char* kind, std::int64_t from, std::int64_t to) {
    std::map<std::string, std::int64_t> out;
    for (const auto& row : db.ReadQuery("SELECT subject, SUM(count) FROM rollups WHERE kind = ?1 AND experiment = '' AND arm = '' "
                                        "AND day >= ?2 AND day <= ?3 GROUP BY subject", {std::string(kind), from, to}).rows)
        out[AsText(row[0])] = AsInt(row[1]);
    return out;
}
}  // namespace

nlohmann::json Audience::Figures(std::int64_t from, std::int64_t to) {
    std::map<std::int64_t, nlohmann::json> days;
    for (std::int64_t d = from; d <= to; ++d) days[d] = {{"day", DayText(d)}, {"newInstalls", 0}, {"activeInstalls", 0}, {"sessions", 0}};
    // Copies day and count pairs into one field of the prepared records. A row for a day outside
    // the range finds no record and is dropped.
    const auto put = [&](const SqlResult& result, const char* field) {
        for (const auto& row : result.rows)
            if (auto found = days.find(AsInt(row[0])); found != days.end()) found->second[field] = AsInt(row[1]);
    };
    // The created column is in seconds, so the range becomes half-open: for day 1 alone it runs
    // from 86400 up to, but not including, 172800.
    put(db_.ReadQuery("SELECT created / 86400, COUNT(*) FROM installs WHERE created >= ?1 AND created < ?2 GROUP BY created / 86400",
                      {from * 86400, (to + 1) * 86400}), "newInstalls");
    put(db_.ReadQuery("SELECT day, COUNT(*) FROM install_days WHERE day >= ?1 AND day <= ?2 GROUP BY day", {from, to}), "activeInstalls");
    put(db_.ReadQuery("SELECT day, SUM(count) FROM rollups WHERE kind = 'session' AND experiment = '' AND arm = '' AND day >= ?1 AND day <= ?2 "
                      "GROUP BY day", {from, to}), "sessions");
    nlohmann::json list = nlohmann::json::array();
    // The map is ordered by day number, so the list comes out oldest first. The records are moved
    // away here and must not be read from the map afterwards.
    for (auto& [day, figures] : days) list.push_back(std::move(figures));

    nlohmann::json shop = nlohmann::json::object();
    for (const auto& [subject, count] : BySubject(db_, "shop", from, to)) {
        // The text before the first colon becomes the outer key and the rest the inner one, so a
        // further colon stays in the inner key.
        const auto cut = subject.find(':');
        shop[subject.substr(0, cut)][subject.substr(cut + 1)] = count;
    }
    const auto installs = db_.ReadQuery("SELECT COUNT(*) FROM installs");
    return {{"from", DayText(from)}, {"to", DayText(to)}, {"installs", AsInt(installs.rows.at(0).at(0))}, {"days", list},
            {"retention", Retention(to)}, {"languages", BySubject(db_, "language", from, to)}, {"shop", shop}};
}

// Of the installs first seen at least N days before `today`, the share seen again N days after.
nlohmann::json Audience::Retention(std::int64_t today) {
    nlohmann::json out = nlohmann::json::object();
    for (const int after : kRetentionDays) {
        // The latest first day that has had time for a return. With today 100 and after 7 it is
        // day 93, so the cohort is the installs created before day 94 starts. A return counts only
        // on exactly the seventh day, not later.
        const std::int64_t lastCohort = today - after;
        const auto cohort = db_.ReadQuery("SELECT COUNT(*) FROM installs WHERE created < ?1", {(lastCohort + 1) * 86400});
        const auto back = db_.ReadQuery("SELECT COUNT(*) FROM install_days WHERE day - first_day = ?1 AND first_day <= ?2",
                                        {std::int64_t{after}, lastCohort});
        const std::int64_t size = AsInt(cohort.rows.at(0).at(0)), returned = AsInt(back.rows.at(0).at(0));
        // An empty cohort has no rate, so it is null instead of a division by zero.
        out["d" + std::to_string(after)] = {{"cohort", size}, {"returned", returned},
                                            {"rate", size ? nlohmann::json(double(returned) / double(size)) : nlohmann::json(nullptr)}};
    }
    return out;
}

}  // namespace huefall::server
