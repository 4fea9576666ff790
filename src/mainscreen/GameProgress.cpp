/*
 * Finds the player's place by scanning status fields in list order, and stores the two records
 * through DataLoadSaveManager. The lookups skip null entries and fall back to 0, which a real
 * first episode or level may also carry, so 0 alone does not prove that nothing matched. The save
 * methods return an empty optional on success.
 */
#include "mainscreen/GameProgress.h"

#include "data/DataLoadSaveManager.h"
#include "data/GameDataModel.h"
#include "data/UserDataModel.h"
#include "flow/GameManager.h"

namespace huefall {
namespace {
using Status = GameConstants::ProgressStatus;
}  // namespace

int32_t GameProgress::LastPlayedEpisode(const GameDataModel& catalogue) {
    if (!catalogue.EpisodeList) return 0;
    for (const auto& episode : *catalogue.EpisodeList) {
        if (episode && episode->EpisodeStatus == Status::Inprogress) return episode->EpisodeNumber;
    }
    return 0;
}

int32_t GameProgress::LastPlayedLevel(const GameDataModel& catalogue, int32_t activeEpisode) {
    // activeEpisode is a position in the list. The negative test must come before the cast, which
    // would turn -1 into a huge index.
    if (!catalogue.EpisodeList || activeEpisode < 0 || static_cast<size_t>(activeEpisode) >= catalogue.EpisodeList->size()) return 0;
    const auto& episode = (*catalogue.EpisodeList)[static_cast<size_t>(activeEpisode)];
    if (!episode || !episode->LevelList) return 0;
    // Status is the outer loop, so an Active level wins wherever it stands: with level 3
    // Inprogress and level 7 Active the result is 7. Swapping the loops would give 3.
    for (Status wanted : {Status::Active, Status::Inprogress}) {
        for (const auto& level : *episode->LevelList) {
            if (level && level->LevelStatus == wanted) return level->LevelNumber;
        }
    }
    return 0;
}

std::optional<std::string> GameProgress::SaveGameDataModel() {
    if (!GameManager::DataModelInstance) return "There is no level catalogue to save.";
    auto problem = DataLoadSaveManager<GameDataModel>().Save(*GameManager::DataModelInstance, GameConstants::GameObjectState);
    if (problem) return "Your level progress could not be saved: " + *problem + ".";
    return std::nullopt;
}

std::optional<std::string> GameProgress::SaveUserDataModel() {
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->UserDataModelInstance) return "There is no profile to save.";
    auto problem = DataLoadSaveManager<UserDataModel>().Save(*manager->UserDataModelInstance, GameConstants::UserDataModelState);
    if (problem) return "Your profile could not be saved: " + *problem + ".";
    return std::nullopt;
}

}  // namespace huefall
