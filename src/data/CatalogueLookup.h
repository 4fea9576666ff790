#pragma once
#include <cstdint>
#include <memory>

#include "data/GameDataModel.h"

namespace huefall {

// Episodes and levels by list position, as the screens look them up. A stored catalogue may have
// holes or be shorter than its numbers claim: these give null for a position that holds nothing.
inline std::shared_ptr<Episode> FindEpisode(const GameDataModel& catalogue, int32_t index) {
    if (!catalogue.EpisodeList || index < 0 || static_cast<size_t>(index) >= catalogue.EpisodeList->size()) return nullptr;
    return (*catalogue.EpisodeList)[static_cast<size_t>(index)];
}

inline std::shared_ptr<Level> FindLevel(const Episode& episode, int32_t index) {
    if (!episode.LevelList || index < 0 || static_cast<size_t>(index) >= episode.LevelList->size()) return nullptr;
    return (*episode.LevelList)[static_cast<size_t>(index)];
}

inline std::shared_ptr<Level> FindLevel(const GameDataModel& catalogue, int32_t episode, int32_t level) {
    auto found = FindEpisode(catalogue, episode);
    return found ? FindLevel(*found, level) : nullptr;
}

}  // namespace huefall
