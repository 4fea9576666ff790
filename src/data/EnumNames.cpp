/*
 * Tries an exact name, then one in any letter case, then a number, so an exact match wins wherever
 * it stands in the list.
 */
#include "data/EnumNames.h"

#include "data/TextParse.h"

namespace huefall {

std::optional<int32_t> EnumNumberFromText(std::string_view text, std::span<const std::string_view> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<int32_t>(i);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoreCase(names[i], text)) return static_cast<int32_t>(i);
    }
    return ParseInt32Text(text);
}

}  // namespace huefall
