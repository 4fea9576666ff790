#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"

namespace huefall {

// The booster counts held on one level of the catalogue; the player's boosters live here.
struct Booster {
    GameEnums::BoosterUpdated BoosterUpdated = GameEnums::BoosterUpdated::Updated;
    int32_t BarCoaters = 0;
    int32_t ColorChangers = 0;
    int32_t LineClearers = 0;
    int32_t Glue = 0;
    int32_t Filters = 0;
    int32_t SlowMotion = 0;
    int32_t FastMotion = 0;
    int32_t DoubleTarget = 0;
    int32_t DisableNegativeBall = 0;
    int32_t Shields = 0;
    int32_t Trophies = 0;
    int32_t Undo = 0;
    int32_t TimeCapsules = 0;
    int32_t Hints = 0;
};

void to_json(Json& json, const Booster& booster);
void from_json(const Json& json, Booster& booster);

}  // namespace huefall
