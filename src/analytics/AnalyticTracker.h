#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "analytics/LevelEnd.h"
#include "engine/Behaviour.h"
#include "platform/EventSink.h"

namespace huefall {

class AnalyticsManager;

// The one subscriber of the analytics hub: when it is created (or, without a hub then, once
// started) it attaches a handler to each of the hub's 26 events, and each handler sends one custom event (a name and, for some, named
// parameters; episode and level numbers counted from 1) to the engine's analytics service.
// It lives on the hub's object, as long as the hub.
class AnalyticTracker : public engine::Behaviour {
public:
    static AnalyticsManager* AnalyticsInstance();

    // The custom events sent, in order (parameters as text).
    const std::vector<AnalyticsEvent>& Sent() const { return sent_; }
    EventSink* Service() { return service_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AssignDelegates();
    void Send(std::string name, EventSink::Parameters parameters = {});

    void HandleOnAdsStatus(const std::string& adType);
    void HandleOnErrorOrConditionStatus(const std::string& conditionStatus);
    void HandleOnUserAtMainScreen();
    void HandleOnInternetAvailablity(const std::string& netStatus);
    void HandleOnLoginSuccess();
    void HandleOnUserNotAcceptingTerms();
    void HandleOnNewUser();
    void HandleOnUserRunTheGame();
    void HandleOnReturningUser();
    void HandleAllEpisodeData(int32_t episode, int32_t levelNo, const std::string& levelStatus);
    void HandleOnUserLanguageSelection(const std::string& islanguagePresented);
    void HandleOnEpisodeComplete(int32_t episodeNumber);
    void HandleOnLevelStartAfterWon(int32_t episode, int32_t levelNo);
    void HandleOnLevelRepeatedAfterLoss(int32_t episode, int32_t levelNo);
    void HandleOnUserStarRank(int32_t level, int32_t wonStar);
    void HandleOnBuyEpisode(int32_t buyEpisode, const std::string& episodeBuyStatus);
    void HandleOnBuyTimeCapsule(const std::string& timerCapsuleStatus);
    void HandleOnBuyingTheme(const std::string& themetype, const std::string& themeBuyStatus);
    void HandleOnThemeSelection(const std::string& themeType);
    void HandleOnUserPreferedLanguage(const std::string& userSelected);
    void HandleOnUserFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& failedReason);
    void HandleOnUserButtonSelection(const std::string& buttonSelected);
    void HandleOnRatingPanelShown(const std::string& ratingStatus);
    void HandleOnUserShownPanelButtonClicked(const std::string& reasonForEvent);
    void HandleOnUserReturningAfterDay(int32_t dayCount);
    void HandleOnLevelEnded(const LevelEnd& end);

    std::unique_ptr<EventSink> service_;
    std::vector<AnalyticsEvent> sent_;
    std::vector<std::function<void(AnalyticsManager&)>> detach_;
    bool assigned_ = false;
};

}  // namespace huefall
