/*
 * Forwards each level event to up to two analytics services under their own method names. The
 * calls hold no state and need no order among themselves. Each service is checked separately, so
 * one being absent does not keep the other from getting the report.
 */
#include "level/LevelReports.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"

namespace huefall {
namespace {
// Both instances are fetched anew for every report, never cached, so a service that appears or
// goes away between reports is handled.
FirebaseCustomAnalytics* App() { return FirebaseCustomAnalytics::Instance(); }
AnalyticsManager* Hub() { return AnalyticsManager::Instance(); }
}  // namespace

void LevelReports::LevelStatus(int32_t episode, int32_t level, const std::string& status) {
    if (auto* app = App()) {
        // One status makes two app events but a single hub event.
        app->FirebaseEventEpisodeAllData(episode, level, status);
        app->FirebaseLevelData(episode, level, status);
    }
    if (auto* hub = Hub()) hub->EventEpisodeAllData(episode, level, status);
}

void LevelReports::PlayedAfterWon(int32_t episode, int32_t level) {
    if (auto* app = App()) app->FirebaseEventUserPlayedAfterWon(episode, level);
    if (auto* hub = Hub()) hub->EventUserPlayedAfterWon(episode, level);
}

void LevelReports::PlayedAfterLoss(int32_t episode, int32_t level) {
    if (auto* app = App()) app->FirebaseEventUserPlayedAfterLoss(episode, level);
    if (auto* hub = Hub()) hub->EventUserPlayedAfterLoss(episode, level);
}

void LevelReports::EpisodeComplete(int32_t episode) {
    if (auto* app = App()) app->FirebaseEventEpisodeComplete(episode);
    if (auto* hub = Hub()) hub->EventEpisodeComplete(episode);
}

void LevelReports::StarRank(int32_t level, int32_t stars) {
    // The rank carries no episode number, so equal level numbers from different episodes look the
    // same in this report.
    if (auto* hub = Hub()) hub->EventUserStarRank(level, stars);
}

void LevelReports::FailedReason(int32_t episode, int32_t level, const std::string& reason) {
    if (auto* app = App()) app->FirebaseEventFailedReason(episode, level, reason);
    if (auto* hub = Hub()) hub->EventOnUserFailedReason(episode, level, reason);
}

void LevelReports::RatedGame(const std::string& ratingStatus) {
    if (auto* app = App()) app->FirebaseEventRatingPanelShown(ratingStatus);
    if (auto* hub = Hub()) hub->EventUserRatedGame(ratingStatus);
}

void LevelReports::PanelButtonClickedShown(const std::string& eventReason) {
    if (auto* app = App()) app->FirebaseEventClickedShown(eventReason);
    if (auto* hub = Hub()) hub->EventForPanelButtonClickedShown(eventReason);
}

void LevelReports::Ended(const LevelEnd& end) {
    // The whole record is passed on as one event, where the other reports pass separate values.
    if (auto* hub = Hub()) hub->EventLevelEnded(end);
}

}  // namespace huefall
