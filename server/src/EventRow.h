#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class SqlConnection;

// One event ready to be stored, and the multi-row INSERT that stores many at once.
struct EventRow {
    std::int64_t clientId = 0;
    std::string name;
    std::string parameters;  // JSON object
    std::string time;
    std::optional<int> episode, level;
    std::string status;

    // Rows of one install and service, received on `day`, all with the same arms.
    static void InsertAll(SqlConnection& c, const std::vector<EventRow>& rows, const std::string& day, const std::string& installId,
                          const std::string& service, std::int64_t received, const std::string& arms);
    // An ISO 8601 UTC time such as the game writes: 2027-01-03T14:05:00.123Z.
    static bool ValidTime(const std::string& time);
};

}  // namespace huefall::server
