#pragma once
#include <cstdint>

#include "data/GameConstants.h"
#include "data/Json.h"

namespace huefall {

// The shop price of one booster type.
struct BoosterShop {
    GameConstants::BoosterType Type = GameConstants::BoosterType::BoosterBarCoaters;
    int32_t Price = 0;
};

void to_json(Json& json, const BoosterShop& shop);
void from_json(const Json& json, BoosterShop& shop);

}  // namespace huefall
