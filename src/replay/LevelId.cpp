/*
 * Converts a level to and from its E:L text, refusing text that is not wholly two whole numbers.
 */
#include "replay/LevelId.h"

#include <charconv>

namespace huefall {
namespace {
std::optional<int> WholeNumber(std::string_view text) {
    // from_chars would accept a minus sign, so the first character must be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow and leftovers such as "3x"; the "3:1" of "0:3:1" fails here too.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<LevelId> LevelId::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto episode = WholeNumber(text.substr(0, colon));
    auto level = WholeNumber(text.substr(colon + 1));
    if (!episode || !level) return std::nullopt;
    return LevelId{*episode, *level};
}

std::string LevelId::ToString() const { return std::to_string(episode) + ":" + std::to_string(level); }

}  // namespace huefall
