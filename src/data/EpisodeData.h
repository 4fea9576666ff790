#pragma once
#include <cstdint>

#include "data/GameEnums.h"
#include "data/JsonFwd.h"

namespace huefall {

// An episode's progress in the snapshot: its status and how many of its levels are open.
// Built only through its constructor; the JSON reader matches members to the parameter names
// in any letter case.
struct EpisodeData {
    EpisodeData(int32_t episodeNumber, GameEnums::ProgressStatus episodeStatus, int32_t userLevelWonCount)
        : EpisodeNumber(episodeNumber), EpisodeStatus(episodeStatus), UserLevelWonCount(userLevelWonCount) {}

    int32_t EpisodeNumber;
    GameEnums::ProgressStatus EpisodeStatus;
    int32_t UserLevelWonCount;
};

void to_json(Json& json, const EpisodeData& data);
EpisodeData EpisodeDataFromJson(const Json& json);
inline void from_json(const Json& json, EpisodeData& data) { data = EpisodeDataFromJson(json); }

}  // namespace huefall

template <>
struct nlohmann::adl_serializer<huefall::EpisodeData> {
    static huefall::EpisodeData from_json(const huefall::Json& json) { return huefall::EpisodeDataFromJson(json); }
    static void to_json(huefall::Json& json, const huefall::EpisodeData& data) { huefall::to_json(json, data); }
};
