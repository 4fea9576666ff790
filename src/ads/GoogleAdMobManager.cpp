/*
 * Loads, shows and reports AdMob's rewarded, interstitial and banner advertisements. Each request
 * creates a new advertisement object, gives it its handlers and then loads it; the handlers pass
 * the kit's answers through the main-thread queue, which Update empties. Closing a full-screen
 * advertisement requests the next one, while a failed load or show starts a countdown that Update
 * runs down before asking again. Awake provides the kit, so it must have run before Start, Update
 * or a request.
 */
#include "ads/GoogleAdMobManager.h"

#include "ads/AdPlacements.h"
#include "ads/AdRelay.h"
#include "ads/AdReports.h"
#include "ads/AdSettings.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Time.h"

namespace huefall {
namespace {
using AdsStatus = GameEnums::AdsStatus;
using Kind = LocalAd::Kind;

// Returns a function that reports later instead of reporting now, so the same helper can serve as
// a kit handler and as the exception step given to Guarded. The name is moved into the function
// and so outlives this call.
std::function<void()> Report(std::string name) {
    return [name = std::move(name)] { AdReports::AdStatus(name); };
}
}  // namespace

// Wraps work as a kit handler bound to this adapter and its queue. Kit handlers touch members and
// send statuses, so they should be made through this or OnMainText and not passed to the kit
// directly.
std::function<void()> GoogleAdMobManager::OnMain(std::function<void()> work) {
    return Relay<GoogleAdMobManager>(this, mainThread_, std::move(work));
}

// The same as OnMain, for the answers that carry an error text.
std::function<void(const std::string&)> GoogleAdMobManager::OnMainText(std::function<void(const std::string&)> work) {
    return Relay<GoogleAdMobManager, const std::string&>(this, mainThread_, std::move(work));
}

// A failed load or show: Failed to whoever listens, and the kind waits to load again.
std::function<void(const std::string&)> GoogleAdMobManager::Failure(AdLoadRetry& retry, std::string event) {
    // The retry is captured by reference, which holds because both callers pass a member of this
    // adapter and the work runs only while the adapter lives. Don't pass a local one. The kit's
    // error text is dropped; only the event name is reported.
    return OnMainText([&retry, event = std::move(event)](const std::string&) {
        AdReports::Send(AdsStatus::Failed);
        retry.Start(AdSettings::Current().loadAdFrequencyTime);
        AdReports::AdStatus(event);
    });
}

void GoogleAdMobManager::Awake() {
    // A later copy leaves here before it takes the handle or makes a kit. That is why Start,
    // Update and OnDestroy each test for the instance first.
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    // A kit given through SetKit before this point is kept; only an adapter without one makes its
    // own from the settings.
    if (!kit_) kit_ = std::make_shared<LocalAdNetwork>("AdMob", LocalAdSettings::FromSettings("admob"));
}

void GoogleAdMobManager::Start() {
    if (instance_.Get() != this) return;
    // The answer arrives through the queue like the others, so the adapter states are logged from
    // Update and not from inside this call.
    kit_->Initialize(Relay<GoogleAdMobManager, const std::vector<LocalAdNetwork::AdapterStatus>&>(
        this, mainThread_, [](const std::vector<LocalAdNetwork::AdapterStatus>& adapters) {
            for (const auto& adapter : adapters) {
                engine::Debug::Log("Adapter: " + adapter.name + (adapter.ready ? " is initialized." : " not ready."));
            }
        }));
    kit_->SetMediationConsent(kUnityMediationAdapter, true);
}

void GoogleAdMobManager::OnDestroy() {
    // Only the owning instance may clear the handle. Without this test, the destruction of a later
    // copy would make the living adapter unreachable.
    if (instance_.Get() != this) return;
    instance_.Reset();
    // The loop goes over the addresses of the three members, and those never requested are still
    // null and are skipped.
    for (auto* ad : {&rewardedAd, &interstitial, &bannerView}) {
        if (*ad) (*ad)->Dispose();
    }
}

void GoogleAdMobManager::Update() {
    if (instance_.Get() != this) return;
    // The kit runs on unscaled time, whereas the retry countdowns below use the scaled frame time
    // and so follow the game's time scale.
    kit_->Tick(engine::Time::unscaledDeltaTime());
    mainThread_->Drain();
    // Stands after the drain on purpose: with the network switched off, answers already on their
    // way are still handled, but the countdowns stand still and no new load is asked for.
    if (!AdSettings::Current().adMobEnabled) return;
    const float frame = engine::Time::deltaTime();
    // CountDown tells when the wait that Failure started is over. The two kinds have separate
    // countdowns, so a failing interstitial does not delay the rewarded one.
    if (rewardRetry.CountDown(frame)) RequestAndLoadRewardedAd();
    if (interstitialRetry.CountDown(frame)) RequestAndLoadInterstitialAd();
}

void GoogleAdMobManager::LoadAdMobAds() {
    RequestAndLoadRewardedAd();
    RequestAndLoadInterstitialAd();
}

// False both before the first request, when there is no object yet, and while the current object
// is still loading.
bool GoogleAdMobManager::IsAdMobRewardReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

bool GoogleAdMobManager::IsAdMobInterstitialReady() const { return interstitial && interstitial->IsLoaded(); }

// ---- Rewarded ----

void GoogleAdMobManager::RequestAndLoadRewardedAd() {
    AdReports::AdStatus("admobEngine_rewardAd_loading");
    Guarded(
        [&] {
            // The handlers must be set before Load, or an answer could come while nobody listens.
            // The same order is kept for the interstitial and the banner.
            rewardedAd = kit_->CreateAd(Kind::Rewarded, AdPlacements::AdMobRewarded);
            rewardedAd->SetHandlers(RewardedHandlers());
            rewardedAd->Load();
        },
        Report("admobEngine_rewardAd_exceptionAd"));
}

// The reward and the closing are separate answers: the first sends Finished to the game, the
// second only loads the next advertisement. A failed load and a failed show share one countdown.
LocalAdHandlers GoogleAdMobManager::RewardedHandlers() {
    LocalAdHandlers h;
    h.loaded = OnMain(Report("admobEngine_rewardAd_onloaded"));
    h.failedToLoad = Failure(rewardRetry, "admobEngine_rewardAd_failedToLoad");
    h.opening = OnMain(Report("admobEngine_rewardAd_opening"));
    h.failedToShow = Failure(rewardRetry, "admobEngine_rewardAd_failedToShow");
    h.rewarded = OnMain([this] { RewardEarned(); });
    h.closed = OnMain([this] { RewardedClosed(); });
    return h;
}



void GoogleAdMobManager::RewardEarned() {
    AdReports::Send(AdsStatus::Finished);
    AdReports::AdStatus("admobEngine_rewardAd_earnedreward");
}

// Closed without the reward sends nothing: the caller hears only of an earned reward.
void GoogleAdMobManager::RewardedClosed() {
    RequestAndLoadRewardedAd();
    AdReports::AdStatus("admobEngine_rewardAd_closed");
}

void GoogleAdMobManager::ShowRewardedAd() {
    // Nothing was ever requested, so the call ends without a show, a report or a status.
    if (!rewardedAd) return;
    Guarded(
        [&] {
            rewardedAd->Show();
            // Reported after Show returns, so a Show that throws leaves this step out. The
            // interstitial reports the step before its Show instead.
            AdReports::AdStatus("admobEngine_rewardAd_readytoshow");
        },
        Report("admobEngine_rewardAd_exceptionAd"));
}

// ---- Interstitial ----

void GoogleAdMobManager::RequestAndLoadInterstitialAd() {
    AdReports::AdStatus("admobEngine_interstitialAd_loading");
    Guarded(
        [&] {
            // The previous interstitial is released before its successor is made, so at most one
            // is held at a time.
            if (interstitial) {
                AdReports::AdStatus("admobEngine_interstitialAd_destroyedAd");
                interstitial->Dispose();
            }
            // This request takes the place of a waiting retry, so the load-failed flag is cleared
            // before the new load can set it again.
            interstitialRetry.failed = false;
            interstitial = kit_->CreateAd(Kind::Interstitial, AdPlacements::AdMobInterstitial);
            interstitial->SetHandlers(InterstitialHandlers());
            interstitial->Load();
        },
        Report("admobEngine_interstitialAd_exceptionAd"));
}

LocalAdHandlers GoogleAdMobManager::InterstitialHandlers() {
    LocalAdHandlers h;
    h.loaded = OnMain(Report("admobEngine_interstitialAd_onloaded"));
    h.failedToLoad = Failure(interstitialRetry, "admobEngine_interstitialAd_failedToLoad");
    h.opening = OnMain(Report("admobEngine_interstitialAd_opening"));
    h.failedToShow = Failure(interstitialRetry, "admobEngine_interstitialAd_failedToShow");
    h.closed = OnMain([this] { InterstitialClosed(); });
    return h;
}



// An interstitial has no reward to earn, so closing it is itself the success that the game hears
// of, unlike the rewarded kind, where closing sends nothing.
void GoogleAdMobManager::InterstitialClosed() {
    AdReports::Send(AdsStatus::Finished);
    RequestAndLoadInterstitialAd();
    AdReports::AdStatus("admobEngine_interstitialAd_closed");
}

void GoogleAdMobManager::ShowInterstitialAd() {
    if (!interstitial) return;
    Guarded(
        [&] {
            AdReports::AdStatus("admobEngine_interstitialAd_readytoshow");
            interstitial->Show();
        },
        Report("admobEngine_interstitialAd_exceptionAd"));
}

// ---- Banner: shown when loaded, never retried, no status ----

void GoogleAdMobManager::RequestAndLoadBanner() {
    AdReports::AdStatus("admobEngine_bannerAd_loading");
    Guarded(
        [&] {
            // A new request replaces the banner on screen: the old one is disposed of first, and
            // the new one appears once its loaded answer has been handled.
            if (bannerView) {
                AdReports::AdStatus("admobEngine_bannerAd_destroyedAd");
                bannerView->Dispose();
            }
            bannerView = kit_->CreateAd(Kind::Banner, AdPlacements::AdMobBanner);
            bannerView->SetHandlers(BannerHandlers());
            bannerView->Load();
        },
        Report("admobEngine_bannerAd_exceptionAd"));
}

LocalAdHandlers GoogleAdMobManager::BannerHandlers() {
    LocalAdHandlers h;
    // Loading a banner is also the request to show it, so the show starts from here. It goes
    // through the member, meaning the banner held at the time the answer is handled.
    h.loaded = OnMain([this] {
        AdReports::AdStatus("admobEngine_bannerAd_onloaded");
        Guarded([&] { bannerView->Show(); }, Report("admobEngine_bannerAd_exceptionAd"));
    });
    h.failedToLoad = OnMainText([](const std::string&) { AdReports::AdStatus("admobEngine_bannerAd_failedToLoad"); });
    // Pressing a banner opens the advertiser's page over the game.
    h.clicked = OnMain(Report("admobEngine_bannerAd_opening"));
    h.closed = OnMain([this] { BannerClosed(); });
    return h;
}

// Unlike the full-screen kinds, a closed banner is not requested again; the next one comes with
// the next call of RequestAndLoadBanner.
void GoogleAdMobManager::BannerClosed() {
    engine::Debug::Log("Banner is closed");
    AdReports::AdStatus("admobEngine_bannerAd_closed");
}

}  // namespace huefall
