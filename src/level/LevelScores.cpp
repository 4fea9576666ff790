/*
 * Derives both leaderboard scores from the preference markers each time, keeping no running total.
 * One shared walk visits the won levels, and each score supplies what a level adds.
 */
#include "level/LevelScores.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/Prefs.h"
#include "level/LevelMarkers.h"
#include "services/PlayGameScript.h"
#include "services/VantorGame.h"

namespace huefall {

namespace {
// The sum of `value` over the catalogue's won levels.
template <class Value>
std::int64_t OverWonLevels(const GameDataModel& catalogue, Value value) {
    std::int64_t sum = 0;
    // A missing episode list counts as empty and gives 0. Otherwise value_or returns a copy, which
    // the loop keeps alive while it runs.
    for (const auto& episode : catalogue.EpisodeList.value_or(std::vector<std::shared_ptr<Episode>>{})) {
        if (!episode || !episode->LevelList) continue;
        for (const auto& level : *episode->LevelList)
            if (level && engine::Prefs::HasKey(LevelMarkerKey(GameConstants::UserAlreadyWonLevel, episode->EpisodeNumber, level->LevelNumber)))
                sum += value(episode->EpisodeNumber, level->LevelNumber);
    }
    return sum;
}
}  // namespace

std::int64_t LevelScores::LevelsWon(const GameDataModel& catalogue) {
    return OverWonLevels(catalogue, [](int32_t, int32_t) { return 1; });
}

std::int64_t LevelScores::RedBalls(const GameDataModel& catalogue) {
    return OverWonLevels(catalogue, [](int32_t episode, int32_t level) {
        // A won level with no stored count adds 0, and a negative count is raised to 0 so that it
        // cannot lower the total.
        return std::max(0, engine::Prefs::GetInt(LevelMarkerKey(GameConstants::BestRedBallsLevel, episode, level), 0));
    });
}

void LevelScores::PostAfterWin(const GameDataModel& catalogue) {
    PlayGameScript::AddScoresToLeaderboards({{VantorGame::leaderboard_totallevel, LevelsWon(catalogue)},
                                             {VantorGame::leaderboard_red_ball, RedBalls(catalogue)}});
}

}  // namespace huefall
