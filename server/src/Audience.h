#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class Database;

// Who plays: new and active installs and sessions per day, retention after 1, 7 and 30 days,
// the languages chosen and what the shop sold, from the tables kept at ingest.
class Audience {
public:
    explicit Audience(Database& db) : db_(db) {}
    // The days from `from` to `to` (whole days since 1970), each with its counts.
    nlohmann::json Figures(std::int64_t from, std::int64_t to);

private:
    nlohmann::json Retention(std::int64_t today);
    Database& db_;
};

}  // namespace huefall::server
