#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"

namespace huefall {

// The shop price of one booster type.
struct BoosterShop {
    GameEnums::BoosterType Type = GameEnums::BoosterType::BoosterBarCoaters;
    int32_t Price = 0;
};

void to_json(Json& json, const BoosterShop& shop);
void from_json(const Json& json, BoosterShop& shop);

}  // namespace huefall
