/*
 * Turns the lookup service's JSON answer into a status and a country, with absent or non-text
 * members read as empty strings, so a parsed answer still needs Succeeded.
 */
#include "flow/GeoLocation.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace huefall {
namespace {
std::string Member(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

bool GeoLocation::Succeeded() const {
    std::string lower = Status;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "success";
}

std::optional<GeoLocation> GeoLocation::Parse(std::string_view text) {
    // The false argument turns off exceptions: malformed text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return GeoLocation{Member(j, "status"), Member(j, "country")};
}

}  // namespace huefall
