#pragma once
#include <cstdint>

#include "data/GameConstants.h"
#include "data/Json.h"
#include "data/Level.h"

namespace huefall {

// One episode of the catalogue. EpisodeNumber is also its index in the catalogue's EpisodeList,
// and each level's LevelNumber its index in LevelList.
struct Episode {
    int32_t EpisodePrice = 0;
    int32_t EpisodeNumber = 0;
    GameConstants::ProgressStatus EpisodeStatus = GameConstants::ProgressStatus::Locked;
    RecordList<Level> LevelList;
};

void to_json(Json& json, const Episode& episode);
void from_json(const Json& json, Episode& episode);

}  // namespace huefall
