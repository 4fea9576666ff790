#pragma once
#include "data/JsonFwd.h"
#include "data/SpawneeBall.h"

namespace huefall {

// The ball spawners of a level, in spawn order.
struct Items {
    RecordList<SpawneeBall> Spawnee;
};

void to_json(Json& json, const Items& items);
void from_json(const Json& json, Items& items);

}  // namespace huefall
