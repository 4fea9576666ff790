#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class Database;

// What the mediation and the networks reported, per network and slot (requests, fills, shows,
// completions, failures, clicks), and the house creatives' shows and clicks.
class AdFigures {
public:
    explicit AdFigures(Database& db) : db_(db) {}
    nlohmann::json Figures(std::int64_t from, std::int64_t to);

private:
    Database& db_;
};

}  // namespace huefall::server
