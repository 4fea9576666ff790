#include "analytics/AnalyticsManager.h"

#include "engine/GameObject.h"
#include "engine/Objects.h"

namespace huefall {
namespace {
template <class Event, class... Args>
void RaiseIfHeard(const Event& event, Args&&... args) {
    if (event.listenerCount() > 0) event.Invoke(std::forward<Args>(args)...);
}
std::string Text(int32_t value) { return std::to_string(value); }
}  // namespace

void AnalyticsManager::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AnalyticsManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void AnalyticsManager::Note(std::string event, std::vector<AnalyticsEvent::Parameter> parameters) {
    raised_.push_back({std::move(event), std::move(parameters)});
}

void AnalyticsManager::EventEpisodeAllData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus) {
    Note("AllEpisodeData", {{"episode", Text(episodeNo)}, {"levelNo", Text(levelNo)}, {"levelStatus", levelStatus}});
    RaiseIfHeard(AllEpisodeData, episodeNo, levelNo, levelStatus);
}

void AnalyticsManager::EventUserPlayedAfterWon(int32_t episodeNo, int32_t levelno) {
    Note("LevelPlayedAgainAfterWon", {{"episode", Text(episodeNo)}, {"levelNo", Text(levelno)}});
    RaiseIfHeard(LevelPlayedAgainAfterWon, episodeNo, levelno);
}

void AnalyticsManager::EventUserPlayedAfterLoss(int32_t episodeNo, int32_t levelno) {
    Note("LevelPlayedAfterLoss", {{"episode", Text(episodeNo)}, {"levelNo", Text(levelno)}});
    RaiseIfHeard(LevelPlayedAfterLoss, episodeNo, levelno);
}

void AnalyticsManager::EventEpisodeComplete(int32_t episodeNo) {
    Note("EpisodeFinish", {{"episodeNumber", Text(episodeNo)}});
    RaiseIfHeard(EpisodeFinish, episodeNo);
}

void AnalyticsManager::EventUserStarRank(int32_t level, int32_t wonstar) {
    Note("UserStarRank", {{"level", Text(level)}, {"wonStar", Text(wonstar)}});
    RaiseIfHeard(UserStarRank, level, wonstar);
}

void AnalyticsManager::EventOnUserFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& reason) {
    Note("UserLevelFailedReason", {{"episodeNo", Text(episodeNo)}, {"levelNo", Text(levelNo)}, {"failedReason", reason}});
    RaiseIfHeard(UserLevelFailedReason, episodeNo, levelNo, reason);
}

void AnalyticsManager::EventUserRatedGame(const std::string& ratingStatus) {
    Note("RatingPanelStatus", {{"ratingStatus", ratingStatus}});
    RaiseIfHeard(RatingPanelStatus, ratingStatus);
}

void AnalyticsManager::EventForPanelButtonClickedShown(const std::string& eventReason) {
    Note("UserPanelSeenButtonClicked", {{"reasonForEvent", eventReason}});
    RaiseIfHeard(UserPanelSeenButtonClicked, eventReason);
}

void AnalyticsManager::EventAdvertisementCalled(const std::string& adType) {
    Note("AdvertiseMentTypeCalled", {{"adType", adType}});
    RaiseIfHeard(AdvertiseMentTypeCalled, adType);
}

void AnalyticsManager::EventForErrorOrCodeStatus(const std::string& codeStatus) {
    Note("ErrorOrConditionStatus", {{"conditionStatus", codeStatus}});
    RaiseIfHeard(ErrorOrConditionStatus, codeStatus);
}

}  // namespace huefall
