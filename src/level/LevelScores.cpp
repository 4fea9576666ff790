#include "level/LevelScores.h"

#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/Prefs.h"
#include "level/LevelMarkers.h"
#include "services/PlayGameScript.h"
#include "services/VantorGame.h"

namespace huefall {

std::int64_t LevelScores::LevelsWon(const GameDataModel& catalogue) {
    std::int64_t won = 0;
    for (const auto& episode : catalogue.EpisodeList.value_or(std::vector<std::shared_ptr<Episode>>{})) {
        if (!episode || !episode->LevelList) continue;
        for (const auto& level : *episode->LevelList)
            if (level && engine::Prefs::HasKey(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, episode->EpisodeNumber, level->LevelNumber)))
                ++won;
    }
    return won;
}

void LevelScores::PostAfterWin(const GameDataModel& catalogue) {
    PlayGameScript::AddScoreToLeaderboard(VantorGame::leaderboard_totallevel, LevelsWon(catalogue));
}

}  // namespace huefall
