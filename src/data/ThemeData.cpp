/*
 * Writes a theme's status as two enumeration members and reads it back through the constructor, as
 * ThemeData has no default one.
 */
#include "data/ThemeData.h"

#include "data/JsonReader.h"

namespace huefall {
namespace {
constexpr std::string_view kParameters[] = {"type", "themeStatus"};
}  // namespace

void to_json(Json& json, const ThemeData& data) {
    json = Json::object();
    json["Type"] = EnumJson(data.Type);
    json["ThemeStatus"] = EnumJson(data.ThemeStatus);
}

ThemeData ThemeDataFromJson(const Json& json) {
    // Any-case matching lets the written "Type" and "ThemeStatus" meet these lower-case parameter
    // names.
    JsonReader r(json, "ThemeData", kParameters, JsonReader::Names::AnyCase);
    return ThemeData(r.Enum<GameEnums::ThemeType>("type"),
                     r.Enum<GameEnums::ProgressStatus>("themeStatus"));
}

}  // namespace huefall
