/*
 * Limits lines everywhere but on levels 0 to 19 of episode 0.
 */
#include "level/rules/LineBudget.h"

namespace huefall {

bool LineBudget::IsLimited(int32_t episodeIndex, int32_t levelIndex) {
    return episodeIndex > 0 || levelIndex >= kFreeLevelsInFirstEpisode;
}

}  // namespace huefall
