#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class Database;

// The operator's aggregate figures: per level (starts, wins, losses by reason, quits, stars,
// players; optionally within one arm of an experiment and a range of days), read from the counts
// Rollups keeps, and per player.
class Figures {
public:
    explicit Figures(Database& db) : db_(db) {}
    struct LevelQuery {
        std::string from, to;  // days, "YYYY-MM-DD"; empty: no bound
        std::optional<std::string> experiment, arm;
    };
    nlohmann::json Levels(const LevelQuery& query);
    nlohmann::json Player(const std::string& installId);  // null when unknown
    nlohmann::json Players(std::int64_t offset, std::int64_t limit);
    static bool ValidDay(const std::string& day);
    static std::int64_t Day(const std::string& day);  // whole days since 1970 of a valid day

private:
    Database& db_;
};

}  // namespace huefall::server
