/*
 * Builds the app analytics event names and handles the object's life cycle. Awake claims the
 * shared instance, opens the sink and prepares remoteConfig_, all before Start launches the
 * dependency check. The event methods form a name, some with one parameter, and pass it to Log,
 * which hands it to the sink and then to logged_. While service_ is null, reports reach only
 * logged_.
 */
#include "analytics/FirebaseCustomAnalytics.h"

#include "platform/ServerAccount.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"

namespace huefall {
namespace {
// Numbers in reports count from 1.
std::string Counted(int32_t index) { return std::to_string(static_cast<int64_t>(index) + 1); }
}  // namespace

void FirebaseCustomAnalytics::Awake() {
    // A later copy returns before opening a sink, so it never has one to close.
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    service_ = AnalyticsServices::OpenSink(AnalyticsServices::kAppService);
    // A problem with the sink is only logged; set-up continues and service_ stays in place.
    if (std::string problem = service_->Problem(); !problem.empty()) engine::Debug::LogError(problem);
    // The values activated on an earlier start answer until this start's fetch is activated.
    if (auto file = AnalyticsServices::StoreFile()) remoteConfig_.KeepActivatedIn(*file);
    // The callback asks the account each time it runs instead of keeping one result from start-up.
    // Without an account no authorization is set.
    if (auto account = ServerAccount::Shared()) remoteConfig_.SetAuthorization([account] { return account->Authorization(); });
}

void FirebaseCustomAnalytics::Start() {
    // Keeps a discarded copy from starting the check, and a second Start on the same object from
    // running it twice.
    if (instance_.Get() != this || started_) return;
    started_ = true;
    StartCoroutine(CheckAndFixDependencies());
}

void FirebaseCustomAnalytics::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
    service_.reset();  // what was logged reaches the analytics file before the object goes
}

void FirebaseCustomAnalytics::Log(std::string name, std::vector<AnalyticsEvent::Parameter> parameters) {
    // The sink's list is built by copying, because name and parameters are moved into logged_
    // afterwards. Moving them first would send empty values.
    if (service_) {
        EventSink::Parameters sent;
        sent.reserve(parameters.size());
        for (const auto& [key, value] : parameters) sent.push_back({key, value});
        service_->Log(name, std::move(sent));
    }
    KeepRecent(logged_, {std::move(name), std::move(parameters)});
}

void FirebaseCustomAnalytics::FirebaseEventEpisodeComplete(int32_t episodeNo) {
    // Episode 0 gives "Completed_Episode1". Counted widens to 64 bits before adding 1, so even the
    // largest int32_t doesn't overflow.
    Log("Completed_Episode" + Counted(episodeNo));
}

void FirebaseCustomAnalytics::FirebaseEventEpisodeAllData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus) {
    // Episode 0, level 4 gives the name "Episode_1" with the parameter "level_5" holding the
    // status.
    Log("Episode_" + Counted(episodeNo), {{"level_" + Counted(levelNo), levelStatus}});
}

void FirebaseCustomAnalytics::FirebaseLevelData(int32_t episodeNo, int32_t levelNo, const std::string& levelStatus) {
    // Here the level goes into the name: episode 0, level 4 and status "X" give "Episode_1_X_5",
    // with no parameters.
    Log("Episode_" + Counted(episodeNo) + "_" + levelStatus + "_" + Counted(levelNo));
}

void FirebaseCustomAnalytics::FirebaseEventUserPlayedAfterWon(int32_t episodeNo, int32_t levelNo) {
    Log("PlayBackUsers_AfterWon_" + Counted(episodeNo), {{"level_" + Counted(levelNo), "PlayedAgainAfterWon"}});
}

void FirebaseCustomAnalytics::FirebaseEventUserPlayedAfterLoss(int32_t episodeNo, int32_t levelNo) {
    Log("PlayBackUsers_AfterLoss_" + Counted(episodeNo), {{"level_" + Counted(levelNo), "PlayedAgainAfterLoss"}});
}

// Every reason ends in an underscore, so the level follows it directly.
void FirebaseCustomAnalytics::FirebaseEventFailedReason(int32_t episodeNo, int32_t levelNo, const std::string& reason) {
    // Episode 1, level 3 and reason "time_" give "failure_reason_2_time_4".
    Log("failure_reason_" + Counted(episodeNo) + "_" + reason + Counted(levelNo));
}

void FirebaseCustomAnalytics::FirebaseEventRatingPanelShown(const std::string& ratingStatus) { Log(ratingStatus); }

void FirebaseCustomAnalytics::FirebaseEventClickedShown(const std::string& eventReason) { Log(eventReason); }

// ---- Start-up and flow ----

void FirebaseCustomAnalytics::FirebaseEventAppOpen() {
    Log("app_open");
    Log("AppLaunchEvent");
}

void FirebaseCustomAnalytics::FirebaseEventInterNetAvailable(const std::string& netStatus) { Log(netStatus); }

void FirebaseCustomAnalytics::FirebaseEventSignIn() { Log("LoginSuccess"); }

void FirebaseCustomAnalytics::FirebaseEventNewUserPlay() { Log("New_Users"); }

void FirebaseCustomAnalytics::FirebaseEventReturingUser() { Log("Returning_Users"); }

engine::Task FirebaseCustomAnalytics::FirebaseEventReturningUserAfterDays(int32_t days) {
    // Log runs on this object after the wait, so the object must still exist then. The day count
    // skips Counted: 3 stays 3 in the name.
    co_await engine::WaitForSeconds{2};
    Log("returning_usersDays_" + std::to_string(days));
}

void FirebaseCustomAnalytics::FirebaseEventLanguageOptionShown(const std::string& userlangOptionShown) {
    Log(userlangOptionShown);
}

void FirebaseCustomAnalytics::FirebaseEventPreferedLanguage(const std::string& userLanguage) {
    Log("user_selected_language_" + userLanguage);
}

// ---- Main screen and advertisements ----

void FirebaseCustomAnalytics::FirebaseEventUSerAtMainScreen() { Log("MainScreenLaunch"); }

void FirebaseCustomAnalytics::FirebaseEventButtonSelection(const std::string& selectedButton) {
    // "Shop_Button" becomes "mainScreen_buttons_Shop_Button".
    Log("mainScreen_buttons_" + selectedButton);
}

// The text is the whole event name, so each distinct text makes a separate event.
void FirebaseCustomAnalytics::FirebaseEventAdStatus(const std::string& adType) { Log(adType); }

void FirebaseCustomAnalytics::FirebaseEventErrorOrCodeStatus(const std::string& codeStatus) { Log(codeStatus); }

}  // namespace huefall
