#pragma once
#include "data/GameEnums.h"
#include "data/JsonFwd.h"

namespace huefall {

// A theme's status in the progress snapshot. Built only through its constructor; the JSON
// reader matches members to the parameter names in any letter case.
struct ThemeData {
    ThemeData(GameEnums::ThemeType type, GameEnums::ProgressStatus themeStatus)
        : Type(type), ThemeStatus(themeStatus) {}

    GameEnums::ThemeType Type;
    GameEnums::ProgressStatus ThemeStatus;
};

void to_json(Json& json, const ThemeData& data);
ThemeData ThemeDataFromJson(const Json& json);
inline void from_json(const Json& json, ThemeData& data) { data = ThemeDataFromJson(json); }

}  // namespace huefall

template <>
struct nlohmann::adl_serializer<huefall::ThemeData> {
    static huefall::ThemeData from_json(const huefall::Json& json) { return huefall::ThemeDataFromJson(json); }
    static void to_json(huefall::Json& json, const huefall::ThemeData& data) { huefall::to_json(json, data); }
};
