/*
 * Looks levels up by zero-based list position, not by their numbers, and calls one playable when
 * its layout has at least one NonBoosters entry.
 */
#include "flow/PlayableLevel.h"

#include "data/Episode.h"
#include "data/GameLevelLayout.h"

namespace huefall {

bool PlayableLevel::HasLayout(const Level& level) {
    return level.GameLayout && level.GameLayout->NonBoosters && !level.GameLayout->NonBoosters->empty();
}

std::shared_ptr<Level> PlayableLevel::Find(const GameDataModel& catalogue, int32_t episode, int32_t level) {
    const auto& episodes = catalogue.EpisodeList;
    // The negative test must come before the cast, which would turn -1 into a huge position. An
    // entry inside the range may still be null.
    if (!episodes || episode < 0 || static_cast<size_t>(episode) >= episodes->size()) return nullptr;
    const auto& e = (*episodes)[static_cast<size_t>(episode)];
    if (!e || !e->LevelList || level < 0 || static_cast<size_t>(level) >= e->LevelList->size()) return nullptr;
    return (*e->LevelList)[static_cast<size_t>(level)];
}

bool PlayableLevel::IsPlayable(const GameDataModel& catalogue, int32_t episode, int32_t level) {
    auto found = Find(catalogue, episode, level);
    return found && HasLayout(*found);
}

}  // namespace huefall
