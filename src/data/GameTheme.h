#pragma once
#include <cstdint>

#include "data/GameConstants.h"
#include "data/Json.h"

namespace huefall {

// A theme of the player's profile with its price and ownership status.
struct GameTheme {
    GameConstants::ThemeType Type = GameConstants::ThemeType::Basic;
    int32_t ThemePrice = 0;
    GameConstants::ProgressStatus ThemeStatus = GameConstants::ProgressStatus::Locked;
};

void to_json(Json& json, const GameTheme& theme);
void from_json(const Json& json, GameTheme& theme);

}  // namespace huefall
