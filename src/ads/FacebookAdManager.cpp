/*
 * Runs the Audience Network's reward, video and interstitial slots and its banner. Awake claims
 * the single instance, Start prepares the kit, and LoadFacebookAds fills the slots. Kit notices
 * are queued and run on the main thread when Update drains them; they set a slot's loaded flag,
 * report the step and load a replacement, at once after a close or after a wait when something
 * failed. The banner has its own handlers and shows itself once loaded.
 */
#include "ads/FacebookAdManager.h"

#include "ads/AdPlacements.h"
#include "ads/AdRelay.h"
#include "ads/AdReports.h"
#include "ads/AdSettings.h"
#include "ads/FacebookAdErrors.h"
#include "ads/UnityAdManager.h"
#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

namespace huefall {
namespace {
using AdsStatus = GameEnums::AdsStatus;

// A Facebook outcome ends whatever the other network was showing.
void EndUnityAd() {
    if (UnityAdManager* unity = UnityAdManager::instance()) unity->CurrentAdType = GameEnums::AdType::Empty;
}
}  // namespace

void FacebookAdManager::Awake() {
    // A second adapter removes itself and leaves the first in place. Start, Update and OnDestroy
    // repeat the check, so the duplicate never touches the kit there.
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    // A kit that is already set is kept.
    if (!kit_) kit_ = std::make_shared<LocalAdNetwork>("Audience Network", LocalAdSettings::FromSettings("facebook"));
}

// The stored prefix is the one in force (empty on a first run); the packed one only stands in
// until it is stored.
void FacebookAdManager::Start() {
    if (instance_.Get() != this) return;
    urlPrefix = engine::Prefs::GetString(GameConstants::UrlPrefixKey, "");
    kit_->Initialize();
    // HasKey has to be asked before SetString below, which creates the key; once it is stored, the
    // packed prefix is no longer chosen.
    kit_->SetUrlPrefix(engine::Prefs::HasKey(GameConstants::UrlPrefixKey) ? engine::Prefs::GetString(GameConstants::UrlPrefixKey)
                                                                          : std::string(GameConstants::UrlPrefix));
    engine::Prefs::SetString(GameConstants::UrlPrefixKey, urlPrefix);
    kit_->SetUrlPrefix(urlPrefix);
}

void FacebookAdManager::OnDestroy() {
    if (instance_.Get() != this) return;
    // With the instance reset, Update returns before it drains, so a destroyed notice queued by
    // the disposals below cannot start a new load.
    instance_.Reset();
    for (Slot* slot : {&reward_, &video_, &interstitial_}) {
        if (slot->ad) slot->ad->Dispose();
    }
    if (adView) adView->Dispose();
}

void FacebookAdManager::Update() {
    if (instance_.Get() != this) return;
    // The tick comes before the drain, so notices the kit raises in this tick are handled in the
    // same frame. The kit runs on unscaled time, while the retry waits below use scaled time and
    // stand still when the game's time does.
    kit_->Tick(engine::Time::unscaledDeltaTime());
    mainThread_->Drain();
    // Notices are still handled while the network is switched off; only the retry waits pause, and
    // they go on from where they stopped.
    if (!AdSettings::Current().facebookEnabled) return;
    const float frame = engine::Time::deltaTime();
    for (Slot* slot : {&reward_, &video_, &interstitial_}) {
        if (slot->retry.CountDown(frame)) Load(*slot);
    }
}

void FacebookAdManager::LoadFacebookAds() {
    Load(reward_);
    Load(video_);
    Load(interstitial_);
}

// For a video slot, "loading" becomes "fbAdEngine_videoAd_loading".
void FacebookAdManager::Report(const Slot& slot, const std::string& step) const {
    AdReports::AdStatus(slot.kind->events + step);
}

void FacebookAdManager::Load(Slot& slot) {
    // A load still under way does not count as loaded: calling again disposes of it and starts a
    // new one.
    if (slot.loaded) {
        if (slot.kind->reportsInProgress) Report(slot, "inProgress");
        return;
    }
    Report(slot, "loading");
    try {
        slot.didClose = false;
        if (slot.ad) slot.ad->Dispose();
        slot.ad = kit_->CreateAd(slot.kind->rewarded ? LocalAd::Kind::Rewarded : LocalAd::Kind::Interstitial,
                                 slot.kind->placement);
        // The handlers go in before Load, so that even an immediate notice finds them.
        slot.ad->SetHandlers(HandlersFor(slot, slot.ad));
        slot.ad->Load();
    } catch (const std::exception&) {
        // An exception here starts no retry wait, unlike a failure the kit reports.
        Report(slot, "exceptionAd");
        slot.loaded = false;
    }
}

void FacebookAdManager::Show(Slot& slot) {
    // Asking for an advertisement that is not ready does nothing and sends no status.
    if (!slot.loaded || !slot.ad) return;
    Guarded(
        [&] {
            Report(slot, "readytoshow");
            slot.ad->Show();
        },
        [&] { Report(slot, "exceptionAd"); });
}

// Every notice is handled on the main thread; one from an advertisement already replaced (a
// closed one's late destroyed notice) is dropped, since its replacement is loading.
LocalAdHandlers FacebookAdManager::HandlersFor(Slot& slot, const std::shared_ptr<LocalAd>& ad) {
    Slot* s = &slot;
    // A weak pointer, because the advertisement holds these handlers and a shared one would keep
    // it alive through itself.
    std::weak_ptr<LocalAd> mine = ad;
    // The first test matters: with an empty slot and an expired advertisement both sides would be
    // null and compare equal.
    auto current = [s, mine] { return s->ad && s->ad == mine.lock(); };
    // The inner lambda copies current and work because it runs long after this function has
    // returned. Relay checks that the adapter lives before calling it, which keeps the slot
    // pointer valid.
    auto relay = [&](std::function<void()> work) {
        return Relay<FacebookAdManager>(this, mainThread_, [current, work] {
            if (current()) work();
        });
    };
    using Text = std::function<void(const std::string&)>;
    LocalAdHandlers h;
    h.loaded = relay([this, s] { Loaded(*s); });
    // Checks current itself, since relay takes only work without arguments.
    const Text failed = [this, s, current](const std::string& e) {
        if (current()) Failed(*s, e);
    };
    h.failedToLoad = Relay<FacebookAdManager, const std::string&>(this, mainThread_, failed);
    // The network reports a failed show through its one failure handler too.
    h.failedToShow = Relay<FacebookAdManager, const std::string&>(this, mainThread_, failed);
    h.impression = relay([this, s] { Report(*s, "logImpression"); });
    h.clicked = relay([this, s] { Report(*s, "didclick"); });
    if (slot.kind->rewarded) h.rewarded = relay([this, s] { Report(*s, "didsucceed"); });
    h.closed = relay([this, s] { Closed(*s); });
    h.destroyed = relay([this, s] { Destroyed(*s); });
    return h;
}

void FacebookAdManager::Loaded(Slot& slot) {
    slot.loaded = true;
    Report(slot, "didload");
}

// Serves failed loads and failed shows alike, so listeners get Failed even when nothing was on
// screen.
void FacebookAdManager::Failed(Slot& slot, const std::string& error) {
    AdReports::Send(AdsStatus::Failed);
    EndUnityAd();
    // With the default of 9999 seconds the next try comes after about 2 hours 47 minutes of game
    // time.
    slot.retry.Start(AdSettings::Current().loadAdFrequencyTime);
    // After a failed show the flag is still set, and the retry would stop at the first check in
    // Load.
    slot.loaded = false;
    Report(slot, slot.kind->failed);
    // For a reward slot the info entry is "fbAdEngine_rewardAd_errorAd" and the classified error
    // may be "fbAdEngine_reward_no_fill".
    ReportLoadError(slot.kind->events + "errorAd", slot.kind->errors, error);
}

// With AdErrorConfigurable 1 the error goes to the user-report kit, silently, instead of analytics.
void FacebookAdManager::ReportLoadError(const std::string& infoEntry, const std::string& classifiedPrefix,
                                        const std::string& error) {
    // Without a report script the error goes to analytics even when the setting is 1.
    if (AdSettings::Current().adErrorConfigurable == 1 && userReportingScript) {
        userReportingScript->LogInfo(infoEntry);
        userReportingScript->LogError(error);
        userReportingScript->SetSilent(true);
        userReportingScript->CreateReport();
        return;
    }
    AdReports::AdStatus(classifiedPrefix + ClassifyFacebookError(error));
}

void FacebookAdManager::Closed(Slot& slot) {
    // Interstitials report the close before the Finished status, the rewarded kinds after it, so
    // listeners see a different order by kind.
    if (slot.kind->closeReportFirst) Report(slot, "didclose");
    AdReports::Send(AdsStatus::Finished);
    if (!slot.kind->closeReportFirst) Report(slot, "didclose");
    EndUnityAd();
    slot.didClose = true;
    // Must be cleared before Load, which would otherwise keep the used advertisement.
    slot.loaded = false;
    Load(slot);
}

// Handles an advertisement that vanished while still in its slot. A reward slot then sends
// Skipped, a video only its event, and an interstitial sends Skipped and also ends the Unity
// advertisement. The replacement loads at once, without the wait that follows a failure.
void FacebookAdManager::Destroyed(Slot& slot) {
    if (!slot.didClose) {
        Report(slot, slot.kind->destroyed);
        if (slot.kind->destroyedStatus) AdReports::Send(*slot.kind->destroyedStatus);
        if (slot.kind->destroyedClearsUnityAd) EndUnityAd();
    }
    slot.loaded = false;
    Load(slot);
}

// ---- Banner: shown when loaded; no status, no retry ----

void FacebookAdManager::LoadAndShowBannerAd() {
    AdReports::AdStatus("fbAdEngine_bannerAd_loading");
    Guarded(
        [&] {
            if (adView) {
                // An earlier banner is reported and disposed of first, so the adapter holds one at
                // a time.
                AdReports::CodeStatus("fbAdEngine_bannerAd_inProgress");
                adView->Dispose();
            }
            adView = kit_->CreateAd(LocalAd::Kind::Banner, AdPlacements::FbBannerAdPlacement);
            // An index outside the size array throws, and Guarded turns that into the exception
            // event before anything is loaded.
            adView->SetBannerHeight(adSizeArray.at(static_cast<std::size_t>(currentAdSize)));
            adView->SetHandlers(BannerHandlers());
            adView->Load();
        },
        [] { AdReports::AdStatus("fbAdEngine_bannerAd_exception"); });
}

LocalAdHandlers FacebookAdManager::BannerHandlers() {
    LocalAdHandlers h;
    h.loaded = Relay<FacebookAdManager>(this, mainThread_, [this] {
        AdReports::AdStatus("fbAdEngine_bannerAd_didload");
        // A throwing Show is caught here, because the guard in LoadAndShowBannerAd has long ended
        // when this handler runs.
        Guarded([&] { adView->Show(); }, [] { AdReports::AdStatus("fbAdEngine_bannerAd_exception"); });
    });
    h.failedToLoad = Relay<FacebookAdManager, const std::string&>(this, mainThread_, [this](const std::string& e) {
        AdReports::AdStatus("fbAdEngine_bannerAd_didFail");
        // The classified prefix has no "Ad" in it: a "no_fill" is sent as
        // "fbAdEngine_banner_no_fill".
        ReportLoadError("fbAdEngine_bannerAd_error", "fbAdEngine_banner_", e);
    });
    h.impression = Relay<FacebookAdManager>(this, mainThread_, [] { AdReports::AdStatus("fbAdEngine_bannerAd_logimpression"); });
    h.clicked = Relay<FacebookAdManager>(this, mainThread_, [] { AdReports::AdStatus("fbAdEngine_bannerAd_didclick"); });
    return h;
}

}  // namespace huefall
