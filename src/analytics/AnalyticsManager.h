#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "analytics/LevelEnd.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/ui/UiEvent.h"

namespace huefall {

// The hub of the engine's analytics service: one event per kind of report, which the tracker
// subscribes to. A raise method passes its values to the event's subscribers, if there are any,
// and appends what it was given (the event's name, its parameters as the callback names them,
// numbers as given, counted from 0) to the hub's log of recent events. The first instance survives scene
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
    engine::UiEvent<LevelEnd> LevelEnded;                                // OnLevelEnded(figures)

    // ---- Start-up and flow ----
    engine::UiEvent<> UserFirstLogin;                                    // OnLoginSuccess()
    engine::UiEvent<> UserNotAcceptingTermsConditions;                   // OnUserNotAcceptingTerms()
    engine::UiEvent<> UserRunTheApp;                                     // OnUserOpenApp()
    engine::UiEvent<> NewUserPlay;                                       // OnNewUser()
    engine::UiEvent<> UserReturn;                                        // OnReturningUser()
    engine::UiEvent<std::string> UserHasNotInternet;                     // OnInternetAvailablity(netStatus)
    engine::UiEvent<std::string> UserSelectedLanguage;                   // OnUserLanguageSelection(islanguagePresented)
    engine::UiEvent<std::string> UserPreferedLanguage;                   // OnUserPreferedLanguage(userSelected)
    engine::UiEvent<int32_t> ReturningUserAfterDays;                     // OnUserReturningAfterDay(dayCount)

    void EventSignIn();
    void EventUserNotAcceptingTermsConditions();
    void EventUserRunApp();
    void EventNewUserPlay();
    void EventReturingUser();
    void EventUserHasNotInternet(const std::string& netStatus);
    void EventOnUserLanguageOptionShown(const std::string& userLangOptionShown);
    void EventOnUserPreferedLanguage(const std::string& userLanguage);
    void EventReturningUserAfterDays(int32_t daycount);

    // ---- Main screen and advertisements ----
    engine::UiEvent<> UserAtMainScreen;                                  // OnUserAtMainscreen()
    engine::UiEvent<std::string> UserButtonSelection;                    // OnUserButtonSelection(buttonSelected)
    engine::UiEvent<std::string> ThemeSelection;                         // OnThemeSelection(themeType), the theme's name
    engine::UiEvent<int32_t, std::string> BuyingEpisode;                 // OnBuyEpisode(buyEpisode, episodeBuyStatus)
    engine::UiEvent<std::string, std::string> BuyingTheme;               // OnBuyingTheme(themetype, themeBuyStatus)
    engine::UiEvent<std::string> BuyingTimeCapsule;                      // OnBuyTimeCapsule(timerCapsuleStatus)
    engine::UiEvent<std::string> AdvertiseMentTypeCalled;                // OnAdvertiseMentTypeCalled(adType)
    engine::UiEvent<std::string> ErrorOrConditionStatus;                 // OnUserErrorOrCodeStatus(conditionStatus)

    void EventUSerAtMainScreen();
    void EventUserButtonSelection(const std::string& selecttedButton);
    void EventThemeSelection(const std::string& themeType);
    void EventBuyEpisode(int32_t buyedEpisode, const std::string& episodeStatus);
    void EventBuyTheme(const std::string& themeName, const std::string& themeBuyStatus);
    void EventBuyTimeCapsule(const std::string& timerStatus);
    void EventAdvertisementCalled(const std::string& adType);
    void EventForErrorOrCodeStatus(const std::string& codeStatus);

    void EventEpisodeAllData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus);
    void EventUserPlayedAfterWon(int32_t episodeNo, int32_t levelno);
    void EventUserPlayedAfterLoss(int32_t episodeNo, int32_t levelno);
    void EventEpisodeComplete(int32_t episodeNo);
    void EventUserStarRank(int32_t level, int32_t wonstar);
    void EventOnUserFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& reason);
    void EventUserRatedGame(const std::string& ratingStatus);
    void EventForPanelButtonClickedShown(const std::string& eventReason);
    void EventLevelEnded(const LevelEnd& end);

    const std::vector<AnalyticsEvent>& Raised() const { return raised_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Note(std::string event, std::vector<AnalyticsEvent::Parameter> parameters);

    static inline engine::Handle<AnalyticsManager> instance_;
    std::vector<AnalyticsEvent> raised_;
};

}  // namespace huefall
