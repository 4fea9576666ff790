// The dependency check, the remote defaults, the fetch and the Setting... operations.
#include <chrono>
#include <optional>

#include "analytics/FeatureListConfigurableParameter.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "platform/ServerAccount.h"
#include "analytics/RemoteConfigDefaults.h"
#include "data/ServiceSettings.h"
#include "data/TextParse.h"
#include "data/UserDataModel.h"
#include "engine/Debug.h"
#include "platform/AnalyticsEventStore.h"

namespace huefall {
namespace {
using K = FeatureListConfigurableParameter;
using AdEngine = GameEnums::AdEngine;
using ThemeType = GameEnums::ThemeType;

// The pointer parameter is never read; it only lets overload resolution pick a parser from a type.
// Apply passes a null pointer to the type of the settings field, so an int32_t field gets the
// integer parser and a bool field the boolean one. A field of a new type needs its own overload
// above Apply, or the call does not compile.
std::optional<int32_t> ParseValue(const std::string& text, int32_t*) { return ParseInt32Text(text); }
std::optional<bool> ParseValue(const std::string& text, bool*) { return ParseBoolText(text); }
std::optional<float> ParseValue(const std::string& text, float*) { return ParseFloatText(text); }
// Only the engines the game knows: any other number would select no network at all.
std::optional<AdEngine> ParseValue(const std::string& text, AdEngine*) {
    auto number = ParseInt32Text(text);
    // The range is checked before the cast, so a stray number never becomes an enum value. With
    // text such as "-1" the result is empty and Apply leaves the field alone. InMobi is the upper
    // bound: an engine numbered after it is refused until this test is changed.
    if (!number || *number < 0 || *number > static_cast<int32_t>(AdEngine::InMobi)) return std::nullopt;
    return static_cast<AdEngine>(*number);
}

// The key's current value read as the target's type; the target keeps its value when there is
// no settings, no value, or the text does not parse. True when it was assigned.
template <class T>
bool Apply(RemoteConfigService& service, const char* key, T ServiceSettings::*target) {
    ServiceSettings* manager = ServiceSettings::Current();
    std::optional<std::string> text = service.GetValue(key);
    // Either one missing ends the call before anything is parsed or written, so callers need not
    // check for the settings object themselves.
    if (!manager || !text) return false;
    // The typed null pointer carries only T to overload resolution and is not dereferenced.
    std::optional<T> value = ParseValue(*text, static_cast<T*>(nullptr));
    if (!value) return false;
    // The write comes last, after every way to fail, so a field holds either its old value or a
    // fully parsed new one.
    manager->*target = *value;
    return true;
}
}  // namespace

// Runs as a coroutine and is the gate to the rest: only the status Available leads on to
// InitializeFirebase. With any other status it logs the reason and ends, so no defaults are
// registered and no fetch is started from here. The status stays in dependencyStatus either way.
engine::Task FirebaseCustomAnalytics::CheckAndFixDependencies() {
    co_await engine::NextFrame{};  // the answer comes back on a later frame, on this thread
    dependencyStatus = AnalyticsServices::CheckDependencies();
    if (dependencyStatus != DependencyStatus::Available) {
        engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") + AnalyticsServices::Name(dependencyStatus));
        co_return;
    }
    // Collection needs the service object, but the remote configuration does not depend on it
    // here: InitializeFirebase runs even when service_ is null.
    if (service_) service_->SetCollectionEnabled(true);
    InitializeFirebase();
}

void FirebaseCustomAnalytics::InitializeFirebase() {
    // The defaults go in before the fetch is started, so they are already registered when fetched
    // values are activated over them.
    remoteConfig_.SetDefaults(RemoteConfigDefaults::AsMap());
    // This returns without waiting for the answer. Settings can still change on a later frame,
    // when FetchComplete runs, so code that follows must not count on fetched values.
    StartCoroutine(FetchDataAsync());
}

// A cache lifetime of zero: every start asks the server. A build without a configuration address
// asks nobody, and says nothing about it on every start.
engine::Task FirebaseCustomAnalytics::FetchDataAsync() {
    // Leaving here means FetchComplete does not run either, so nothing is activated and the
    // settings fields keep what they had.
    if (AnalyticsServices::RemoteSource().empty()) co_return;
    remoteConfig_.FetchAsync(AnalyticsServices::RemoteSource(), std::chrono::seconds(0), AnalyticsServices::RemoteLimits());
    // The result is polled once per frame, which keeps the game running while the fetch is under
    // way. TakeFetch is asked before the first wait, so a result that is already there is handled
    // at once. The loop ends only when a task is handed over, so a failed or canceled fetch has to
    // deliver one too.
    std::optional<RemoteConfigService::FetchTask> task;
    while (!(task = remoteConfig_.TakeFetch())) co_await engine::NextFrame{};
    // The loop above cannot end with an empty optional, so the dereference needs no check.
    FetchComplete(*task);
}

// Works in two steps that read different sources: the task's state decides only what is logged
// first, while the service's last fetch status decides what is done. Settings are touched in the
// Success case alone; after any other status they stay as they are.
void FirebaseCustomAnalytics::FetchComplete(const RemoteConfigService::FetchTask& fetchTask) {
    using State = RemoteConfigService::TaskState;
    if (fetchTask.state == State::Canceled) {
        engine::Debug::Log("Fetch canceled.");
    } else if (fetchTask.state == State::Faulted) {
        engine::Debug::Log("Fetch encountered an error.");
        // The reason gets a line of its own when there is one. When it is empty, the Failure case
        // below may report an unknown reason instead.
        if (!fetchTask.error.empty()) engine::Debug::Log("Remote configuration: " + fetchTask.error + ".");
    } else {
        engine::Debug::Log("Fetch completed successfully!");
    }
    using Status = RemoteConfigService::LastFetchStatus;
    switch (remoteConfig_.lastFetchStatus()) {
        case Status::Success:
            // Activation has to come first, because the arms and the settings read below are meant
            // to be those of the values just fetched.
            remoteConfig_.Activate();
            // The events from here on say which experiment arms this run is in.
            if (ServerAccount* account = ServerAccount::Active()) account->SetArms(remoteConfig_.activeArms());
            // The fields are filled before the log line that calls the data ready, so that line
            // also marks the point from which the new settings hold.
            ApplyFetchedSettings();
            engine::Debug::Log("Remote data loaded and ready (last fetch time " + IsoTime(remoteConfig_.fetchTime()) + ").");
            break;
        case Status::Failure:
            // Throttling is reported with the time it ends, whether or not the task carried an
            // error text. A plain error prints a line here only if the task gave no text, so one
            // failure is not explained twice.
            if (remoteConfig_.lastFetchFailureReason() == RemoteConfigService::FetchFailureReason::Throttled) {
                engine::Debug::Log("Fetch throttled until " + IsoTime(remoteConfig_.throttledEndTime()));
            } else if (remoteConfig_.lastFetchFailureReason() == RemoteConfigService::FetchFailureReason::Error &&
                       fetchTask.error.empty()) {
                engine::Debug::Log("Fetch failed for unknown reason");  // only when no reason was given above
            }
            break;
        case Status::Pending: engine::Debug::Log("Latest Fetch call still pending."); break;
        case Status::NoFetchYet: break;
    }
}

// Each call reads one key and writes one field of its own, so the order is free and a bad value
// for one key does not stop the others. A new setting takes effect after a fetch only when it is
// added here. The theme, SettingDelayedMinimumAdForLatamFromFireBase and
// SettingMinimumAdPlayingValueFromFireBase are not in the list, so this pass leaves their fields
// alone.
void FirebaseCustomAnalytics::ApplyFetchedSettings() {
    SettingBannerAdIsPlayable();
    SettingVideoInterLeaveFromFireBase();
    SettingRewardAdFallbackValue();
    SettingDisplayAdFallBackMultiplesLevel();
    SettingDisplayAdFallBackEnabled();
    SettingDisplayAdLevelInterleave();
    SettingRewardAdSkippedRewardtoBeGiven();
    SettingFallbackAdEngine();
    SettingDefaultAdEngine();
    SettingRewardAdDefaultEngine();
    SettingVideoAdDefaultEngine();
    SettingFeebackShownValue();
    SettingDisplayAdIsPlayable();
    SettingRetryAdCounterFromFirebase();
    SettingAdErrorConfigurable();
    SettingUnityAdEngineEnabledValue();
    SettingFacebookAdEngineEnabledValue();
    SettingAdMobAdEngineEnabledValue();
    SettingLoadAdFrequencyTimeValue();
    SettingAdLoadErrorThresholdValue();
    SettingDefaultBannerAdEngine();
    SettingRatingPanelShownLevel();
    SettingLevelChangeOn();
    SettingLevelChangeValueA();
    SettingLevelChangeValueB();
    SettingGameLayoutConfigVersion();
    SettingEpisodeLevelsSwap();
    SettingForceRewardAdToVideoAd();
}

// True means that the settings exist and the value is a whole number, not that the theme changed:
// a number beyond Beach returns true and leaves the current theme. Callers that need the theme
// itself must read it from the user data.
bool FirebaseCustomAnalytics::SettingThemeFromFireBase() {
    ServiceSettings* manager = ServiceSettings::Current();
    std::optional<std::string> text = remoteConfig_.GetValue(K::ActiveThemeValue);
    // Missing text and text that does not parse both end as an empty optional, so one test below
    // covers them.
    std::optional<int32_t> theme = text ? ParseInt32Text(*text) : std::nullopt;
    if (!manager || !theme) return false;
    // The bounds protect the cast, and the user data model may be null, in which case the theme is
    // not stored.
    if (*theme >= 0 && *theme <= static_cast<int32_t>(ThemeType::Beach) && manager->UserDataModelInstance) {
        manager->UserDataModelInstance->CurrentActiveTheme = static_cast<ThemeType>(*theme);
    }
    return true;
}

// Unlike the other settings, this one does not keep its old value when the key is missing or
// unreadable: it goes back to 3. If the field held 5 and the text does not parse, it holds 3
// afterwards.
void FirebaseCustomAnalytics::SettingRetryAdCounterFromFirebase() {
    if (Apply(remoteConfig_, K::LevelStartedCounter, &ServiceSettings::RetryAdCounterValue)) return;
    // Apply also returns false when there are no settings, so the pointer has to be tested again
    // before the write.
    if (ServiceSettings* manager = ServiceSettings::Current()) manager->RetryAdCounterValue = 3;
}

// clang-format off
void FirebaseCustomAnalytics::SettingDefaultAdEngine() { Apply(remoteConfig_, K::DefaultAdEngine, &ServiceSettings::DefaultAdEngine); }
// These one-line operations ignore the result of Apply, so a missing or unreadable value silently
// keeps the field's present value. The field's type picks the parser, so changing that type in
// ServiceSettings also changes which texts are accepted.
void FirebaseCustomAnalytics::SettingDelayedMinimumAdForLatamFromFireBase() { Apply(remoteConfig_, K::DelayedMinimumAdPlayingForLatam, &ServiceSettings::DelayedAdMinimumPlayingLevel); }
void FirebaseCustomAnalytics::SettingMinimumAdPlayingValueFromFireBase() { Apply(remoteConfig_, K::ThresholdAdPlayingValue, &ServiceSettings::MinimumAdPlayingLevel); }
void FirebaseCustomAnalytics::SettingBannerAdIsPlayable() { Apply(remoteConfig_, K::BannerAdConfigurable, &ServiceSettings::IsBannerAdPlayable); }
void FirebaseCustomAnalytics::SettingVideoInterLeaveFromFireBase() { Apply(remoteConfig_, K::VideoAdLevelInterleave, &ServiceSettings::VideoAdInterLeaveValue); }
void FirebaseCustomAnalytics::SettingRewardAdFallbackValue() { Apply(remoteConfig_, K::RewardAdFallbackEnabled, &ServiceSettings::RewardAdFallbackValue); }
void FirebaseCustomAnalytics::SettingDisplayAdFallBackMultiplesLevel() { Apply(remoteConfig_, K::DisplayAdFallBackMultiplesLevel, &ServiceSettings::DisplayAdFallBackMultiplesLevel); }
void FirebaseCustomAnalytics::SettingDisplayAdFallBackEnabled() { Apply(remoteConfig_, K::DisplayAdFallBackEnabled, &ServiceSettings::DisplayAdFallBackEnabled); }
void FirebaseCustomAnalytics::SettingDisplayAdLevelInterleave() { Apply(remoteConfig_, K::DisplayAdLevelInterleave, &ServiceSettings::DisplayAdLevelInterleave); }
void FirebaseCustomAnalytics::SettingRewardAdSkippedRewardtoBeGiven() { Apply(remoteConfig_, K::RewardAdSkippedRewardToBeGiven, &ServiceSettings::RewardAdSkippedRewardToBeGiven); }
// For a field of type AdEngine the text is a number that must pass the range check in ParseValue;
// a name in place of the number leaves the engine unchanged.
void FirebaseCustomAnalytics::SettingFallbackAdEngine() { Apply(remoteConfig_, K::FallbackAdEngine, &ServiceSettings::FallbackAdEngine); }
void FirebaseCustomAnalytics::SettingRewardAdDefaultEngine() { Apply(remoteConfig_, K::RewardAdDefaultEngine, &ServiceSettings::RewardDefaultEngine); }
void FirebaseCustomAnalytics::SettingVideoAdDefaultEngine() { Apply(remoteConfig_, K::VideoAdDefaultEngine, &ServiceSettings::VideoDefaultEngine); }
void FirebaseCustomAnalytics::SettingFeebackShownValue() { Apply(remoteConfig_, K::FeedbackLevel, &ServiceSettings::FeedbackToBeShown); }
void FirebaseCustomAnalytics::SettingDisplayAdIsPlayable() { Apply(remoteConfig_, K::DisplayAdConfigurable, &ServiceSettings::IsDisplayAdPlayable); }
void FirebaseCustomAnalytics::SettingAdErrorConfigurable() { Apply(remoteConfig_, K::FacebookErrorConfigurable, &ServiceSettings::AdErrorConfigurable); }
void FirebaseCustomAnalytics::SettingUnityAdEngineEnabledValue() { Apply(remoteConfig_, K::FirebaseUnityEngineEnabled, &ServiceSettings::UnityAdEngineEnabled); }
void FirebaseCustomAnalytics::SettingFacebookAdEngineEnabledValue() { Apply(remoteConfig_, K::FirebaseFacebookEngineEnabled, &ServiceSettings::FacebookAdEngineEnabled); }
void FirebaseCustomAnalytics::SettingAdMobAdEngineEnabledValue() { Apply(remoteConfig_, K::FirebaseAdMobEngineEnabled, &ServiceSettings::AdMobAdEngineEnabled); }
void FirebaseCustomAnalytics::SettingLoadAdFrequencyTimeValue() { Apply(remoteConfig_, K::LoadAdFrequencyTimeConfig, &ServiceSettings::LoadAdFrequencyTime); }
void FirebaseCustomAnalytics::SettingAdLoadErrorThresholdValue() { Apply(remoteConfig_, K::AdLoadErrorCountLimit, &ServiceSettings::AdLoadErrorThreshold); }
void FirebaseCustomAnalytics::SettingDefaultBannerAdEngine() { Apply(remoteConfig_, K::BannerAdEngine, &ServiceSettings::DefaultBannerAdEngine); }
void FirebaseCustomAnalytics::SettingRatingPanelShownLevel() { Apply(remoteConfig_, K::RatingPanelShownLevel, &ServiceSettings::RatingPanelShownLevelValue); }
// The switch and the two values after it come from three separate keys. If only one of them
// parses, only that one changes, so a new value can stand beside an older one.
void FirebaseCustomAnalytics::SettingLevelChangeOn() { Apply(remoteConfig_, K::LevelABTestingOn, &ServiceSettings::GameLayoutLevelChangeConfigOn); }
void FirebaseCustomAnalytics::SettingLevelChangeValueA() { Apply(remoteConfig_, K::LevelAVal, &ServiceSettings::GameLayoutLevelChangeValA); }
void FirebaseCustomAnalytics::SettingLevelChangeValueB() { Apply(remoteConfig_, K::LevelBVal, &ServiceSettings::GameLayoutLevelChangeValB); }
void FirebaseCustomAnalytics::SettingGameLayoutConfigVersion() { Apply(remoteConfig_, K::GameLayoutLevelConfigChangeVersion, &ServiceSettings::GameLayoutLevelConfigChangeForVersion); }
void FirebaseCustomAnalytics::SettingEpisodeLevelsSwap() { Apply(remoteConfig_, K::EpisodeLevelsSwap, &ServiceSettings::GameLayoutEpisodeNumber); }
void FirebaseCustomAnalytics::SettingForceRewardAdToVideoAd() { Apply(remoteConfig_, K::ForceAdsRewardToVideoAd, &ServiceSettings::ForceRewardAdToVideoAd); }
// clang-format on

}  // namespace huefall
