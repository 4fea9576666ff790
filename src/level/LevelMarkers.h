#pragma once
#include <cstdint>
#include <string>

namespace huefall {

// Names of the per-level and per-episode preference markers: prefix + episode + "_" + level,
// and "Episode_" + episode, with indices counted from 0.
std::string LevelMarkerKey(const std::string& prefix, int32_t episodeIndex, int32_t levelIndex);
std::string EpisodeMarkerKey(int32_t episodeIndex);

}  // namespace huefall
