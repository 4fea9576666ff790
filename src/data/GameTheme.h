#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"

namespace huefall {

// A theme of the player's profile with its price and ownership status.
struct GameTheme {
    GameEnums::ThemeType Type = GameEnums::ThemeType::Basic;
    int32_t ThemePrice = 0;
    GameEnums::ProgressStatus ThemeStatus = GameEnums::ProgressStatus::Locked;
};

void to_json(Json& json, const GameTheme& theme);
void from_json(const Json& json, GameTheme& theme);

}  // namespace huefall
