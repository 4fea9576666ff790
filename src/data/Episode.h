#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"
#include "data/Level.h"

namespace huefall {

// One episode of the catalogue. EpisodeNumber is also its index in the catalogue's EpisodeList,
// and each level's LevelNumber its index in LevelList.
struct Episode {
    int32_t EpisodePrice = 0;
    int32_t EpisodeNumber = 0;
    GameEnums::ProgressStatus EpisodeStatus = GameEnums::ProgressStatus::Locked;
    RecordList<Level> LevelList;
};

void to_json(Json& json, const Episode& episode);
void from_json(const Json& json, Episode& episode);

}  // namespace huefall
