#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace huefall::server {

class Database;

// The operator's own advertisements for the game's local networks: a picture (PNG or JPEG), a
// line of text, the address a tap opens and a weight among the creatives of its slot. Shows and
// clicks are counted.
class Creatives {
public:
    static constexpr std::size_t kLargestPicture = 256 * 1024;

    explicit Creatives(Database& db) : db_(db) {}

    // From the operator's JSON (picture as base64); throws ApiError with the reason.
    nlohmann::json Create(const nlohmann::json& request);
    nlohmann::json Update(std::int64_t id, const nlohmann::json& request);
    bool Remove(std::int64_t id);
    nlohmann::json List(bool activeOnly, const std::optional<std::string>& slot);
    struct Picture {
        std::string type;
        std::string bytes;
    };
    // The operator sees the pictures of inactive creatives too.
    std::optional<Picture> PictureOf(std::int64_t id, bool activeOnly = true);
    // Counts a show or a click of an active creative; false when there is none.
    bool Count(std::int64_t id, bool click);

    static bool ValidSlot(const std::string& slot) { return slot == "banner" || slot == "fullscreen"; }

private:
    Database& db_;
};

}  // namespace huefall::server
