/*
 * Converts a theme to and from JSON, with both enumerations stored as numbers.
 */
#include "data/GameTheme.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kMembers[] = {"Type", "ThemePrice", "ThemeStatus"};
}  // namespace

void to_json(Json& json, const GameTheme& theme) {
    json = Json::object();
    json["Type"] = EnumJson(theme.Type);
    json["ThemePrice"] = theme.ThemePrice;
    json["ThemeStatus"] = EnumJson(theme.ThemeStatus);
}

// Each field is overwritten, so a member absent from the JSON becomes zero instead of keeping what
// the target held.
void from_json(const Json& json, GameTheme& theme) {
    JsonReader r(json, "GameTheme", kMembers);
    theme.Type = r.Enum<GameEnums::ThemeType>("Type");
    theme.ThemePrice = r.Int("ThemePrice");
    theme.ThemeStatus = r.Enum<GameEnums::ProgressStatus>("ThemeStatus");
}

}  // namespace huefall
