#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Task.h"

namespace huefall {

// The app analytics service's front. Each operation forms one event (episode and level numbers
// counted from 1 in names and parameters) and appends it to the log of what was logged, in
// order. The first instance survives scene changes; a later copy destroys itself.
class FirebaseCustomAnalytics : public engine::Behaviour {
public:
    static FirebaseCustomAnalytics* Instance() { return instance_.Get(); }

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

    const std::vector<AnalyticsEvent>& Logged() const { return logged_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Log(std::string name, std::vector<AnalyticsEvent::Parameter> parameters = {});

    static inline engine::Handle<FirebaseCustomAnalytics> instance_;
    std::vector<AnalyticsEvent> logged_;
};

}  // namespace huefall
