#pragma once
#include <cstdint>
#include <string>

#include "analytics/LevelEnd.h"

namespace huefall {

// The level screen's reports, each made to the app analytics first and then to the engine's
// analytics hub, where the pair exists. A service that is not there hears nothing; reporting
// never fails towards the game.
class LevelReports {
public:
    LevelReports() = delete;

    static void LevelStatus(int32_t episode, int32_t level, const std::string& status);
    static void PlayedAfterWon(int32_t episode, int32_t level);
    static void PlayedAfterLoss(int32_t episode, int32_t level);
    static void EpisodeComplete(int32_t episode);
    static void StarRank(int32_t level, int32_t stars);  // engine analytics only
    static void FailedReason(int32_t episode, int32_t level, const std::string& reason);
    static void RatedGame(const std::string& ratingStatus);
    static void PanelButtonClickedShown(const std::string& eventReason);
    static void Ended(const LevelEnd& end);  // engine analytics only: the app service carries text alone
};

}  // namespace huefall
