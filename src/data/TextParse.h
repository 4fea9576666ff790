#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace huefall {

// Locale-independent parsing of the text held in property bags and of enumeration names.
// Each accepts surrounding white space (space, tab, CR, LF, VT, FF) and nothing else around the value.

// Optional sign and decimal digits; nullopt when malformed or outside 32 bits.
std::optional<int32_t> ParseInt32Text(std::string_view text);

// Decimal text with "." as the point, optional sign and exponent; nullopt when malformed,
// out of float range, or not finite.
std::optional<float> ParseFloatText(std::string_view text);

// "true" or "false" in any letter case; nullopt for anything else (also "1" and "0").
std::optional<bool> ParseBoolText(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace huefall
