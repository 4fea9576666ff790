/*
 * Picks a level by walking the catalogue's episodes and their levels in list order and comparing
 * statuses, without changing the catalogue. Find makes up to four passes through Visit, each with
 * an episode status and a FirstLevel search for level statuses, and stops at the first pass that
 * yields a level. NextInEpisode is a separate scan of one episode. Only that scan asks HasLayout;
 * Find goes by status alone.
 */
#include "mainscreen/NextLevelSearch.h"

#include <functional>

#include "data/GameDataModel.h"

namespace huefall {
namespace {
using Status = GameEnums::ProgressStatus;
using EpisodePtr = std::shared_ptr<Episode>;

// The first level of the episode whose status is one of the wanted ones.
std::optional<int32_t> FirstLevel(const Episode& episode, std::initializer_list<Status> wanted) {
    if (!episode.LevelList) return std::nullopt;
    for (const auto& level : *episode.LevelList) {
        if (!level) continue;
        // The order of the wanted statuses does not matter: the earliest level matching any of
        // them is returned.
        for (Status s : wanted) {
            if (level->LevelStatus == s) return level->LevelNumber;
        }
    }
    return std::nullopt;
}

// Visits the episodes of one status in order; the first that gives a level wins.
std::optional<int32_t> Visit(const GameDataModel& catalogue, Status status, bool activateEach,
                             const std::function<std::optional<int32_t>(const Episode&)>& pick,
                             std::optional<int32_t>& active) {
    const auto& episodes = *catalogue.EpisodeList;
    for (size_t i = 0; i < episodes.size(); ++i) {
        const EpisodePtr& episode = episodes[i];
        if (!episode || episode->EpisodeStatus != status) continue;
        // The index is written before the search, so it stays even if no level is found: with
        // episodes 1 and 3 in progress and neither matching, active ends as 3. It is a position in
        // EpisodeList.
        if (activateEach) active = static_cast<int32_t>(i);
        if (auto level = pick(*episode)) {
            active = static_cast<int32_t>(i);
            return level;
        }
    }
    return std::nullopt;
}
}  // namespace

NextLevelSearch::Result NextLevelSearch::Find(const GameDataModel& catalogue) {
    Result result;
    // Visit dereferences the list unchecked, so a null one has to end here, with level 0 and no
    // active episode.
    if (!catalogue.EpisodeList) return result;
    auto unlocked = [](const Episode& e) { return FirstLevel(e, {Status::Unlocked}); };
    auto inProgress = [](const Episode& e) { return FirstLevel(e, {Status::Inprogress}); };
    auto open = [](const Episode& e) { return FirstLevel(e, {Status::Unlocked, Status::Inprogress}); };
    if (auto level = Visit(catalogue, Status::Unlocked, false, unlocked, result.activeEpisode)) {
        result.level = *level;
    } else if (auto level = Visit(catalogue, Status::Inprogress, true, unlocked, result.activeEpisode)) {
        result.level = *level;
    } else if (auto level = Visit(catalogue, Status::Inprogress, true, inProgress, result.activeEpisode)) {
        result.level = *level;
    } else {
        // Rule 4 must not move the active episode unless it finds a level.
        std::optional<int32_t> found;
        if (auto level = Visit(catalogue, Status::Active, false, open, found)) {
            result.level = *level;
            result.activeEpisode = found;
        }
    }
    return result;
}

std::optional<int32_t> NextLevelSearch::NextInEpisode(const Episode& episode) {
    if (!episode.LevelList) return std::nullopt;
    std::optional<int32_t> firstOpen;
    for (const auto& level : *episode.LevelList) {
        if (!level || level->LevelStatus == Status::Locked || !HasLayout(*level)) continue;
        if (level->LevelStatus == Status::Unlocked || level->LevelStatus == Status::Inprogress) return level->LevelNumber;
        // Kept only as a fallback while the scan goes on: won, won, unlocked gives the third
        // level, but won, won, locked gives the first.
        if (!firstOpen) firstOpen = level->LevelNumber;
    }
    return firstOpen;
}

bool NextLevelSearch::HasLayout(const Level& level) {
    const bool balls = level.ItemsList && level.ItemsList->Spawnee && !level.ItemsList->Spawnee->empty();
    return balls && level.BucketCount > 0 && level.GameLayout != nullptr;
}

}  // namespace huefall
