#pragma once
#include "data/GameNonBoosters.h"
#include "data/JsonFwd.h"

namespace huefall {

// The static and moving objects of a level, placed in list order.
struct GameLevelLayout {
    RecordList<GameNonBoosters> NonBoosters;
};

void to_json(Json& json, const GameLevelLayout& layout);
void from_json(const Json& json, GameLevelLayout& layout);

}  // namespace huefall
