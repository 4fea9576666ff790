/*
 * Builds preference key names from a prefix and indices; changing the format would orphan markers
 * already stored.
 */
#include "level/LevelMarkers.h"

#include "data/store/PlainKeys.h"

namespace huefall {

// The underscore keeps pairs apart: 1 and 12 end in "1_12", 11 and 2 in "11_2".
std::string LevelMarkerKey(const std::string& prefix, int32_t episodeIndex, int32_t levelIndex) {
    return prefix + std::to_string(episodeIndex) + "_" + std::to_string(levelIndex);
}

std::string EpisodeMarkerKey(int32_t episodeIndex) { return PlainKeys::EpisodeMarkerPrefix + std::to_string(episodeIndex); }

}  // namespace huefall
