#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace huefall {

// URL-safe Base64 without padding (RFC 4648 section 5), so a code survives chat and links.
class Base64Url {
public:
    static std::string Encode(std::string_view bytes);
    // nullopt for a character outside the alphabet or a length no encoding has.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace huefall
