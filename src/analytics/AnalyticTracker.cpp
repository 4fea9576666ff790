/*
 * Turns the hub's game events into named analytics events. AssignDelegates ties one handler to
 * each hub event it lists; a handler builds the event name and its parameters and passes them to
 * Send, which keeps a note of the event and forwards it to the service. Subscribing happens in
 * Awake or, if the hub was not there yet, in Start. OnDestroy undoes the subscriptions and then
 * lets go of the service.
 */
#include "analytics/AnalyticTracker.h"

#include "analytics/AnalyticsManager.h"
#include "engine/Debug.h"
#include "platform/AnalyticsServices.h"

namespace huefall {
namespace {
// Numbers in reports count from 1.
std::string Counted(int32_t index) { return std::to_string(static_cast<int64_t>(index) + 1); }
}  // namespace

// May be null, before the hub exists or once it has gone, so both places that use it test the
// result first.
AnalyticsManager* AnalyticTracker::AnalyticsInstance() { return AnalyticsManager::Instance(); }

void AnalyticTracker::Awake() {
    // Opened before the subscriptions are made, so the first event already finds a service to go
    // to. A problem with opening is only logged, and the tracker subscribes all the same.
    service_ = AnalyticsServices::OpenSink(AnalyticsServices::kEngineService);
    if (std::string problem = service_->Problem(); !problem.empty()) engine::Debug::LogError(problem);
    // The start-up makes its first reports in the first frame's Start calls, so waiting for
    // this tracker's own start would lose them to the engine's analytics.
    AssignDelegates();
}

// A tracker made before its hub subscribes once the hub is there.
void AnalyticTracker::Start() {
    // The flag prevents a second subscription, which would send each event twice. If the hub is
    // missing here as well, the tracker stays unsubscribed, as no later step tries again.
    if (!assigned_) AssignDelegates();
}

void AnalyticTracker::OnDestroy() {
    // The hub may go before the tracker does. The stored functions take the hub as an argument
    // instead of keeping its address, so with the hub gone they are simply discarded.
    if (AnalyticsManager* hub = AnalyticsInstance()) {
        for (auto& detach : detach_) detach(*hub);
    }
    detach_.clear();
    service_.reset();  // what was sent reaches the analytics file before the object goes
}

// Every handler ends here. The parameters are copied into the note first because they are moved
// into the service afterwards; in the reverse order the note could be left with emptied texts. For
// the same reason the name is copied into the note and moved only in the last step.
void AnalyticTracker::Send(std::string name, EventSink::Parameters parameters) {
    std::vector<AnalyticsEvent::Parameter> noted;
    noted.reserve(parameters.size());
    for (const auto& p : parameters) noted.emplace_back(p.name, p.value);
    KeepRecent(sent_, {name, std::move(noted)});
    // Without a service, before Awake or after OnDestroy, the event is still noted but goes no
    // further.
    if (service_) service_->Log(std::move(name), std::move(parameters));
}

void AnalyticTracker::AssignDelegates() {
    AnalyticsManager* hub = AnalyticsInstance();
    if (!hub) return;
    // Set only once a hub was found, so that an early attempt without one leaves Start free to try
    // again.
    assigned_ = true;
    // Subscribes one handler and records how to undo it. The listener number is stored together
    // with the event it came from, because it is that event's RemoveListener that must receive it.
    // The listener holds this tracker's plain address, so the recorded undo steps have to run
    // before the tracker goes.
    auto attach = [this, hub](auto member, auto handler) {
        auto& event = hub->*member;
        const int id = event.AddListener([this, handler](auto... args) { (this->*handler)(args...); });
        detach_.push_back([member, id](AnalyticsManager& h) { (h.*member).RemoveListener(id); });
    };
    using H = AnalyticsManager;
    using T = AnalyticTracker;
    // A further hub event needs only a handler and one line here, as attach also records its
    // removal. The handler must accept the arguments the event passes, or the line does not
    // compile.
    attach(&H::AdvertiseMentTypeCalled, &T::HandleOnAdsStatus);
    attach(&H::ErrorOrConditionStatus, &T::HandleOnErrorOrConditionStatus);
    attach(&H::UserAtMainScreen, &T::HandleOnUserAtMainScreen);
    attach(&H::UserHasNotInternet, &T::HandleOnInternetAvailablity);
    attach(&H::UserFirstLogin, &T::HandleOnLoginSuccess);
    attach(&H::UserNotAcceptingTermsConditions, &T::HandleOnUserNotAcceptingTerms);
    attach(&H::NewUserPlay, &T::HandleOnNewUser);
    attach(&H::UserRunTheApp, &T::HandleOnUserRunTheGame);
    attach(&H::UserReturn, &T::HandleOnReturningUser);
    attach(&H::AllEpisodeData, &T::HandleAllEpisodeData);
    attach(&H::UserSelectedLanguage, &T::HandleOnUserLanguageSelection);
    attach(&H::EpisodeFinish, &T::HandleOnEpisodeComplete);
    attach(&H::LevelPlayedAgainAfterWon, &T::HandleOnLevelStartAfterWon);
    attach(&H::LevelPlayedAfterLoss, &T::HandleOnLevelRepeatedAfterLoss);
    attach(&H::UserStarRank, &T::HandleOnUserStarRank);
    attach(&H::BuyingEpisode, &T::HandleOnBuyEpisode);
    attach(&H::BuyingTimeCapsule, &T::HandleOnBuyTimeCapsule);
    attach(&H::BuyingTheme, &T::HandleOnBuyingTheme);
    attach(&H::ThemeSelection, &T::HandleOnThemeSelection);
    attach(&H::UserPreferedLanguage, &T::HandleOnUserPreferedLanguage);
    attach(&H::UserLevelFailedReason, &T::HandleOnUserFailedReason);
    attach(&H::UserButtonSelection, &T::HandleOnUserButtonSelection);
    attach(&H::RatingPanelStatus, &T::HandleOnRatingPanelShown);
    attach(&H::UserPanelSeenButtonClicked, &T::HandleOnUserShownPanelButtonClicked);
    attach(&H::ReturningUserAfterDays, &T::HandleOnUserReturningAfterDay);
    attach(&H::LevelEnded, &T::HandleOnLevelEnded);
}

// Here the text from the hub is itself the event name and there are no parameters, so each
// distinct text becomes an event of its own.
void AnalyticTracker::HandleOnAdsStatus(const std::string& adType) { Send(adType); }
void AnalyticTracker::HandleOnErrorOrConditionStatus(const std::string& conditionStatus) { Send(conditionStatus); }
void AnalyticTracker::HandleOnUserAtMainScreen() { Send("MainScreenLaunch"); }
void AnalyticTracker::HandleOnInternetAvailablity(const std::string& netStatus) { Send(netStatus); }
void AnalyticTracker::HandleOnLoginSuccess() { Send("LoginSuccess"); }
void AnalyticTracker::HandleOnUserNotAcceptingTerms() { Send("NotAcceptedTerms"); }
void AnalyticTracker::HandleOnNewUser() { Send("New_Users"); }
void AnalyticTracker::HandleOnUserRunTheGame() { Send("AppLaunchEvent"); }
void AnalyticTracker::HandleOnReturningUser() { Send("Returning_Users"); }

// Both indexes count from 0 in the game and from 1 in the report: episode 0 and level 4 give the
// event "Episode_1" with the parameter "level_5" holding the status. Counted widens the number
// before adding 1, so even the largest index does not overflow.
void AnalyticTracker::HandleAllEpisodeData(int32_t episode, int32_t levelNo, const std::string& levelStatus) {
    Send("Episode_" + Counted(episode), {{"level_" + Counted(levelNo), levelStatus}});
}

void AnalyticTracker::HandleOnUserLanguageSelection(const std::string& islanguagePresented) { Send(islanguagePresented); }
// The episode number is part of the name and nothing else is sent: index 2 gives
// "Completed_Episode3".
void AnalyticTracker::HandleOnEpisodeComplete(int32_t episodeNumber) { Send("Completed_Episode" + Counted(episodeNumber)); }

// The episode goes into the event name and the level into the parameter's name, so episode 0 and
// level 9 give "PlayBackUsers_AfterWon_1" with "level_10". The handler for a replay after a loss
// has the same shape.
void AnalyticTracker::HandleOnLevelStartAfterWon(int32_t episode, int32_t levelNo) {
    Send("PlayBackUsers_AfterWon_" + Counted(episode), {{"level_" + Counted(levelNo), "PlayedAgainAfterWon"}});
}

void AnalyticTracker::HandleOnLevelRepeatedAfterLoss(int32_t episode, int32_t levelNo) {
    Send("PlayBackUsers_AfterLoss_" + Counted(episode), {{"level_" + Counted(levelNo), "PlayedAgainAfterLoss"}});
}

// Only the level is reported, with the stars as a number.
void AnalyticTracker::HandleOnLevelEnded(const LevelEnd& end) {
    // The value is passed as text, and the last field, true, marks it as a number.
    const auto number = [](const char* name, int32_t value) { return AnalyticsRecord::Parameter{name, std::to_string(value), true}; };
    // Episode and level go through Counted because they are indexes, while the amounts are sent as
    // they are: a level ended with 0 stars reports 0. The outcome is the one parameter without the
    // number mark.
    Send("levelEnd", {{"episode", Counted(end.episode), true}, {"level", Counted(end.level), true}, {"outcome", end.outcome},
                      number("secondsLeft", end.secondsLeft), number("stars", end.stars), number("linesUsed", end.linesUsed),
                      number("boostersUsed", end.boostersUsed), number("goldEarned", end.goldEarned)});
}

// The level alone names the parameter and no episode is sent: level 4 with 3 stars gives
// "StarRank" with "level_5" holding the number 3.
void AnalyticTracker::HandleOnUserStarRank(int32_t level, int32_t wonStar) {
    Send("StarRank", {{"level_" + Counted(level), std::to_string(wonStar), true}});
}

// The bought episode is part of the name and the status is the parameter, so index 1 reports under
// "EpisodeBuy_2".
void AnalyticTracker::HandleOnBuyEpisode(int32_t buyEpisode, const std::string& episodeBuyStatus) {
    Send("EpisodeBuy_" + Counted(buyEpisode), {{"episodeStatus", episodeBuyStatus}});
}

void AnalyticTracker::HandleOnBuyTimeCapsule(const std::string& timerCapsuleStatus) {
    Send("TimerCapsule", {{"timerCapsuleStatus", timerCapsuleStatus}});
}

// The theme serves as the parameter's name and the status as its value, so purchases of different
// themes share one event. The trailing underscore is part of the fixed name, and nothing is added
// to it.
void AnalyticTracker::HandleOnBuyingTheme(const std::string& themetype, const std::string& themeBuyStatus) {
    Send("ThemeBuy_", {{themetype, themeBuyStatus}});
}

// The other way round from buying: the parameter's name is fixed and the theme is its value.
void AnalyticTracker::HandleOnThemeSelection(const std::string& themeType) { Send("Theme", {{"themeType", themeType}}); }

void AnalyticTracker::HandleOnUserPreferedLanguage(const std::string& userSelected) {
    Send("user_selected_language_", {{"language", userSelected}});
}

// Reasons are grouped by episode in the name and by level in the parameter: episode 1 and level 0
// give "failure_reason_2" with "level_1" holding the reason.
void AnalyticTracker::HandleOnUserFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& failedReason) {
    Send("failure_reason_" + Counted(episodeNo), {{"level_" + Counted(levelNo), failedReason}});
}

// All buttons share one event and one parameter name; only the value tells them apart.
void AnalyticTracker::HandleOnUserButtonSelection(const std::string& buttonSelected) {
    Send("mainScreen_buttons_", {{"all_buttons", buttonSelected}});
}

void AnalyticTracker::HandleOnRatingPanelShown(const std::string& ratingStatus) { Send(ratingStatus); }
void AnalyticTracker::HandleOnUserShownPanelButtonClicked(const std::string& reasonForEvent) { Send(reasonForEvent); }
// The count is a number of days and not an index, so it does not go through Counted: 1 day gives
// "returning_usersDays_1".
void AnalyticTracker::HandleOnUserReturningAfterDay(int32_t dayCount) { Send("returning_usersDays_" + std::to_string(dayCount)); }

}  // namespace huefall
