/*
 * Builds the advertisement report as JSON from two reads. Daily counts are summed over the days
 * from and to, both included, and folded into one object for each network and slot. The creatives
 * are listed beside them with the totals their rows hold, which the day range does not limit.
 */
#include "AdFigures.h"

#include <map>

#include <nlohmann/json.hpp>

#include "Database.h"

namespace huefall::server {

nlohmann::json AdFigures::Figures(std::int64_t from, std::int64_t to) {
    std::map<std::pair<std::string, std::string>, nlohmann::json> slots;
    const auto rows = db_.ReadQuery("SELECT subject, SUM(count) FROM rollups WHERE kind = 'ad' AND experiment = '' AND arm = '' "
                                    "AND day >= ?1 AND day <= ?2 GROUP BY subject", {from, to});
    for (const auto& row : rows.rows) {
        const std::string subject = AsText(row[0]);  // network:slot:stage
        // The first and last colons cut the subject: "AdMob:banner:fills" gives 5 and 12, so the
        // slot is the 6 characters from 6. Fewer than two colons skips the row.
        const auto a = subject.find(':'), b = subject.rfind(':');
        if (a == std::string::npos || a == b) continue;
        auto& slot = slots[{subject.substr(0, a), subject.substr(a + 1, b - a - 1)}];
        if (slot.is_null())
            slot = {{"network", subject.substr(0, a)}, {"slot", subject.substr(a + 1, b - a - 1)}, {"requests", 0}, {"fills", 0},
                    {"shows", 0}, {"completions", 0}, {"failures", 0}, {"clicks", 0}};
        // Plain assignment is enough, as GROUP BY yields one row per subject.
        slot[subject.substr(b + 1)] = AsInt(row[1]);
    }
    nlohmann::json networks = nlohmann::json::array();
    for (auto& [key, slot] : slots) networks.push_back(std::move(slot));
    nlohmann::json creatives = nlohmann::json::array();
    for (const auto& row : db_.ReadQuery("SELECT id, slot, text, active, shows, clicks FROM creatives ORDER BY id").rows)
        creatives.push_back({{"id", AsInt(row[0])}, {"slot", AsText(row[1])}, {"text", AsText(row[2])}, {"active", AsInt(row[3]) != 0},
                             {"shows", AsInt(row[4])}, {"clicks", AsInt(row[5])}});
    return {{"networks", networks}, {"creatives", creatives}};
}

}  // namespace huefall::server
