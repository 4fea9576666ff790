#pragma once
#include <optional>
#include <string>

#include "data/Episode.h"
#include "data/JsonFwd.h"

namespace huefall {

// The level catalogue: content and the player's level progress in one tree.
struct GameDataModel {
    std::optional<std::string> DefaultGameStateVersion;
    RecordList<Episode> EpisodeList;
};

void to_json(Json& json, const GameDataModel& model);
void from_json(const Json& json, GameDataModel& model);

}  // namespace huefall
