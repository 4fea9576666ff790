#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace huefall {

// The part of the IP geolocation service's answer the game reads.
struct GeoLocation {
    std::string Status;   // "success" when the lookup worked (any letter case)
    std::string Country;  // the country's English name

    bool Succeeded() const;
    // The answer's text read as a JSON object; nothing for text that is not one. Members of
    // another type than text count as absent; other members are ignored.
    static std::optional<GeoLocation> Parse(std::string_view text);
};

}  // namespace huefall
