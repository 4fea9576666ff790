#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "platform/AnalyticsServices.h"
#include "platform/EventSink.h"
#include "platform/RemoteConfigService.h"

namespace huefall {

// The app analytics and remote-configuration service's front. Each FirebaseEvent... operation
// forms one event (episode and level numbers counted from 1 in names and parameters), hands it
// to the service (which keeps and sends it in the background) and appends it to the log of
// recent reports, in order. Once started it checks the service's dependencies, registers the
// 31 remote defaults, fetches once and copies the values into the run's ServiceSettings. The
// first instance survives scene changes; a later copy destroys itself.
//
// Split by concern: FirebaseCustomAnalytics.cpp (life cycle and events),
// _RemoteConfig.cpp (dependency check, fetch and the Setting... operations).
class FirebaseCustomAnalytics : public engine::Behaviour {
public:
    using DependencyStatus = AnalyticsServices::DependencyStatus;

    static FirebaseCustomAnalytics* Instance() { return instance_.Get(); }

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    void FirebaseEventEpisodeComplete(int32_t episodeNo);
    void FirebaseEventEpisodeAllData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus);
    void FirebaseLevelData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus);
    void FirebaseEventUserPlayedAfterWon(int32_t episodeNo, int32_t levelNo);
    void FirebaseEventUserPlayedAfterLoss(int32_t episodeNo, int32_t levelNo);
    void FirebaseEventFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& reason);
    void FirebaseEventRatingPanelShown(const std::string& ratingStatus);
    void FirebaseEventClickedShown(const std::string& eventReason);
    // ---- Main screen ----
    void FirebaseEventUSerAtMainScreen();                                  // "MainScreenLaunch"
    void FirebaseEventButtonSelection(const std::string& selectedButton);  // "mainScreen_buttons_" + button
    void FirebaseEventErrorOrCodeStatus(const std::string& codeStatus);    // the status as the name
    // ---- end main screen ----

    // ---- Start-up and flow ----
    void FirebaseEventAppOpen();  // "app_open", then "AppLaunchEvent"
    void FirebaseEventInterNetAvailable(const std::string& netStatus);
    void FirebaseEventSignIn();
    void FirebaseEventNewUserPlay();
    void FirebaseEventReturingUser();
    // A timed sequence for the caller to run: waits 2 s, then logs the day count.
    engine::Task FirebaseEventReturningUserAfterDays(int32_t days);
    void FirebaseEventLanguageOptionShown(const std::string& userlangOptionShown);
    void FirebaseEventPreferedLanguage(const std::string& userLanguage);

    // ---- Advertisements ----
    void FirebaseEventAdStatus(const std::string& adType);

    // ---- Remote configuration ----
    void InitializeFirebase();
    void FetchComplete(const RemoteConfigService::FetchTask& fetchTask);
    // Row 2: a valid theme (0 to 2) becomes the player's. True when the value parsed, so the
    // caller redraws the theme's pictures.
    bool SettingThemeFromFireBase();
    void SettingMinimumAdPlayingValueFromFireBase();
    void SettingDelayedMinimumAdForLatamFromFireBase();
    void SettingBannerAdIsPlayable();
    void SettingVideoInterLeaveFromFireBase();
    void SettingRewardAdFallbackValue();
    void SettingDisplayAdFallBackMultiplesLevel();
    void SettingDisplayAdFallBackEnabled();
    void SettingDisplayAdLevelInterleave();
    void SettingRewardAdSkippedRewardtoBeGiven();
    void SettingFallbackAdEngine();
    void SettingDefaultAdEngine();
    void SettingRewardAdDefaultEngine();
    void SettingVideoAdDefaultEngine();
    void SettingFeebackShownValue();
    void SettingDisplayAdIsPlayable();
    void SettingRetryAdCounterFromFirebase();
    void SettingAdErrorConfigurable();
    void SettingUnityAdEngineEnabledValue();
    void SettingFacebookAdEngineEnabledValue();
    void SettingAdMobAdEngineEnabledValue();
    void SettingLoadAdFrequencyTimeValue();
    void SettingAdLoadErrorThresholdValue();
    void SettingDefaultBannerAdEngine();
    void SettingRatingPanelShownLevel();
    void SettingLevelChangeOn();
    void SettingLevelChangeValueA();
    void SettingLevelChangeValueB();
    void SettingGameLayoutConfigVersion();
    void SettingEpisodeLevelsSwap();
    void SettingForceRewardAdToVideoAd();

    RemoteConfigService& RemoteConfig() { return remoteConfig_; }
    EventSink* Service() { return service_.get(); }
    const std::vector<AnalyticsEvent>& Logged() const { return logged_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Log(std::string name, std::vector<AnalyticsEvent::Parameter> parameters = {});
    engine::Task CheckAndFixDependencies();
    engine::Task FetchDataAsync();
    void ApplyFetchedSettings();

    static inline engine::Handle<FirebaseCustomAnalytics> instance_;
    std::vector<AnalyticsEvent> logged_;
    std::unique_ptr<EventSink> service_;
    RemoteConfigService remoteConfig_;
    bool started_ = false;
};

}  // namespace huefall
