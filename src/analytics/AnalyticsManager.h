#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/UiEvent.h"

namespace huefall {

// The hub of the engine's analytics service: one event per kind of report, which the tracker
// subscribes to. A raise method passes its values to the event's subscribers, if there are any,
// and appends what it was given (the event's name, its parameters as the callback names them,
// numbers as given, counted from 0) to the hub's log. The first instance survives scene
// changes; a later copy destroys itself.
class AnalyticsManager : public engine::Behaviour {
public:
    static AnalyticsManager* Instance() { return instance_.Get(); }

    engine::UiEvent<int32_t, int32_t, std::string> AllEpisodeData;       // OnAllEpisodeData(episode, levelNo, levelStatus)
    engine::UiEvent<int32_t, int32_t> LevelPlayedAgainAfterWon;          // LevelStartAfterWon(episode, levelNo)
    engine::UiEvent<int32_t, int32_t> LevelPlayedAfterLoss;              // LevelRepeatedAfterLoss(episode, levelNo)
    engine::UiEvent<int32_t> EpisodeFinish;                              // OnEpisodeComplete(episodeNumber)
    engine::UiEvent<int32_t, int32_t> UserStarRank;                      // OnUserStarRank(level, wonStar)
    engine::UiEvent<int32_t, int32_t, std::string> UserLevelFailedReason;  // OnUserFailedReason(episodeNo, levelNo, failedReason)
    engine::UiEvent<std::string> RatingPanelStatus;                      // OnRatingPanelShown(ratingStatus)
    engine::UiEvent<std::string> UserPanelSeenButtonClicked;             // OnUserShownPanelButtonClicked(reasonForEvent)
    engine::UiEvent<std::string> AdvertiseMentTypeCalled;                // OnAdvertiseMentTypeCalled(adType)
    engine::UiEvent<std::string> ErrorOrConditionStatus;                 // OnUserErrorOrCodeStatus(conditionStatus)

    void EventEpisodeAllData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus);
    void EventUserPlayedAfterWon(int32_t episodeNo, int32_t levelno);
    void EventUserPlayedAfterLoss(int32_t episodeNo, int32_t levelno);
    void EventEpisodeComplete(int32_t episodeNo);
    void EventUserStarRank(int32_t level, int32_t wonstar);
    void EventOnUserFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& reason);
    void EventUserRatedGame(const std::string& ratingStatus);
    void EventForPanelButtonClickedShown(const std::string& eventReason);
    void EventAdvertisementCalled(const std::string& adType);
    void EventForErrorOrCodeStatus(const std::string& codeStatus);

    const std::vector<AnalyticsEvent>& Raised() const { return raised_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Note(std::string event, std::vector<AnalyticsEvent::Parameter> parameters);

    static inline engine::Handle<AnalyticsManager> instance_;
    std::vector<AnalyticsEvent> raised_;
};

}  // namespace huefall
