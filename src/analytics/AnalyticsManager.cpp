/*
 * Turns the game's reports into entries in an in-memory log and calls on typed events. Each
 * Event... method first copies its values as text into raised_ through Note, then passes the
 * original values to the matching event through RaiseIfHeard. Because the log entry comes first, a
 * report that a subscriber raises from its handler lands after the one that caused it. The raise
 * methods need no claimed instance, but Instance() finds the object only between Awake and
 * OnDestroy.
 */
#include "analytics/AnalyticsManager.h"

#include "engine/GameObject.h"
#include "engine/Objects.h"

namespace huefall {
namespace {
// One template serves events with no argument up to three, because the argument types come from
// the call. With no listener the event is not invoked at all, while the log entry made before the
// call stays.
template <class Event, class... Args>
void RaiseIfHeard(const Event& event, Args&&... args) {
    if (event.listenerCount() > 0) event.Invoke(std::forward<Args>(args)...);
}
// Gives the plain decimal form with no shift, so index 0 is logged as "0".
std::string Text(int32_t value) { return std::to_string(value); }
}  // namespace

void AnalyticsManager::Awake() {
    // An empty handle or one that already holds this object passes the test. Another live instance
    // makes this copy leave before it can replace the handle.
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AnalyticsManager::OnDestroy() {
    // A discarded copy also ends here, so the handle is cleared only by the object it points to;
    // otherwise the copy's end would unregister the hub.
    if (instance_.Get() == this) instance_.Reset();
}

void AnalyticsManager::Note(std::string event, std::vector<AnalyticsEvent::Parameter> parameters) {
    // With 20000 entries held, the next one first drops the oldest 10000 and leaves 10001.
    // Positions and references taken from Raised() therefore don't stay valid across a report.
    KeepRecent(raised_, {std::move(event), std::move(parameters)});
}

void AnalyticsManager::EventEpisodeAllData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus) {
    // Episode 0, level 4 is logged as "0" and "4", while subscribers get the integers 0 and 4. The
    // strings are copied into the entry, so levelStatus is still intact for the raise.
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
    // The key for the episode differs by event: "episodeNumber" here, "episode", "episodeNo" or
    // "buyEpisode" elsewhere. Code that reads the log has to look it up by the event's own key.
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

// ---- Start-up and flow ----

void AnalyticsManager::EventSignIn() {
    // An event without values gets an empty parameter list, so its entry is just the name.
    Note("UserFirstLogin", {});
    RaiseIfHeard(UserFirstLogin);
}

void AnalyticsManager::EventUserNotAcceptingTermsConditions() {
    Note("UserNotAcceptingTermsConditions", {});
    RaiseIfHeard(UserNotAcceptingTermsConditions);
}

void AnalyticsManager::EventUserRunApp() {
    Note("UserRunTheApp", {});
    RaiseIfHeard(UserRunTheApp);
}

void AnalyticsManager::EventNewUserPlay() {
    Note("NewUserPlay", {});
    RaiseIfHeard(NewUserPlay);
}

void AnalyticsManager::EventReturingUser() {
    Note("UserReturn", {});
    RaiseIfHeard(UserReturn);
}

void AnalyticsManager::EventUserHasNotInternet(const std::string& netStatus) {
    Note("UserHasNotInternet", {{"netStatus", netStatus}});
    RaiseIfHeard(UserHasNotInternet, netStatus);
}

void AnalyticsManager::EventOnUserLanguageOptionShown(const std::string& userLangOptionShown) {
    Note("UserSelectedLanguage", {{"islanguagePresented", userLangOptionShown}});
    RaiseIfHeard(UserSelectedLanguage, userLangOptionShown);
}

void AnalyticsManager::EventOnUserPreferedLanguage(const std::string& userLanguage) {
    Note("UserPreferedLanguage", {{"userSelected", userLanguage}});
    RaiseIfHeard(UserPreferedLanguage, userLanguage);
}

void AnalyticsManager::EventReturningUserAfterDays(int32_t daycount) {
    Note("ReturningUserAfterDays", {{"dayCount", Text(daycount)}});
    RaiseIfHeard(ReturningUserAfterDays, daycount);
}

// ---- Main screen and advertisements ----

void AnalyticsManager::EventUSerAtMainScreen() {
    Note("UserAtMainScreen", {});
    RaiseIfHeard(UserAtMainScreen);
}

void AnalyticsManager::EventUserButtonSelection(const std::string& selecttedButton) {
    Note("UserButtonSelection", {{"buttonSelected", selecttedButton}});
    RaiseIfHeard(UserButtonSelection, selecttedButton);
}

void AnalyticsManager::EventThemeSelection(const std::string& themeType) {
    Note("ThemeSelection", {{"themeType", themeType}});
    RaiseIfHeard(ThemeSelection, themeType);
}

void AnalyticsManager::EventBuyEpisode(int32_t buyedEpisode, const std::string& episodeStatus) {
    Note("BuyingEpisode", {{"buyEpisode", Text(buyedEpisode)}, {"episodeBuyStatus", episodeStatus}});
    RaiseIfHeard(BuyingEpisode, buyedEpisode, episodeStatus);
}

void AnalyticsManager::EventBuyTheme(const std::string& themeName, const std::string& themeBuyStatus) {
    // The key is "themetype" here but "themeType" in ThemeSelection; string comparison is
    // case-sensitive, so the two don't match.
    Note("BuyingTheme", {{"themetype", themeName}, {"themeBuyStatus", themeBuyStatus}});
    RaiseIfHeard(BuyingTheme, themeName, themeBuyStatus);
}

void AnalyticsManager::EventBuyTimeCapsule(const std::string& timerStatus) {
    Note("BuyingTimeCapsule", {{"timerCapsuleStatus", timerStatus}});
    RaiseIfHeard(BuyingTimeCapsule, timerStatus);
}

void AnalyticsManager::EventAdvertisementCalled(const std::string& adType) {
    Note("AdvertiseMentTypeCalled", {{"adType", adType}});
    RaiseIfHeard(AdvertiseMentTypeCalled, adType);
}

void AnalyticsManager::EventForErrorOrCodeStatus(const std::string& codeStatus) {
    Note("ErrorOrConditionStatus", {{"conditionStatus", codeStatus}});
    RaiseIfHeard(ErrorOrConditionStatus, codeStatus);
}

void AnalyticsManager::EventLevelEnded(const LevelEnd& end) {
    // The log gets the figures one by one, while subscribers get the whole struct. A field added
    // to LevelEnd reaches subscribers by itself but appears in the log only if it is listed here.
    Note("LevelEnded", {{"episode", Text(end.episode)}, {"levelNo", Text(end.level)}, {"outcome", end.outcome},
                        {"secondsLeft", Text(end.secondsLeft)}, {"stars", Text(end.stars)}, {"linesUsed", Text(end.linesUsed)},
                        {"boostersUsed", Text(end.boostersUsed)}, {"goldEarned", Text(end.goldEarned)}});
    RaiseIfHeard(LevelEnded, end);
}

}  // namespace huefall
