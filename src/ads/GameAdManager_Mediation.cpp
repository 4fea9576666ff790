// The order in which the networks serve each kind of request.
#include <type_traits>

#include "ads/AdReports.h"
#include "ads/AdSettings.h"
#include "ads/FacebookAdManager.h"
#include "ads/GameAdManager.h"
#include "ads/GoogleAdMobManager.h"
#include "ads/UnityAdManager.h"

namespace huefall {
namespace {
using AdEngine = GameEnums::AdEngine;

// Tells whether the settings switch a network on. A value other than the three named networks
// counts as off, so a choice that carried one would be passed over.
bool Enabled(AdEngine network, const AdSettings& s) {
    switch (network) {
        case AdEngine::AdMob: return s.adMobEnabled;
        case AdEngine::Facebook: return s.facebookEnabled;
        case AdEngine::Unity: return s.unityEnabled;
        default: return false;
    }
}

// Each choice reaches its adapter at the moment of the request; a missing adapter has nothing ready.
template <class Adapter, bool (Adapter::*Ready)() const, void (Adapter::*Show)()>
struct Use {
    // UnityAdManager spells its accessor instance() and the other adapters spell it Instance().
    // The test has to be "if constexpr": the branch not taken is then left out for the given
    // adapter, whereas a plain if would need both spellings to compile for each one.
    static Adapter* Get() {
        if constexpr (std::is_same_v<Adapter, UnityAdManager>) {
            return UnityAdManager::instance();
        } else {
            return Adapter::Instance();
        }
    }
    // The instance is looked up afresh on each call, so the choice tables hold no adapter pointer
    // that could go stale. It is null until an adapter's Awake has run and again after its
    // OnDestroy.
    static bool IsReady() {
        Adapter* a = Get();
        return a && (a->*Ready)();
    }
    // Has no null check of its own: it relies on IsReady having returned true just before, in the
    // same pass. Don't call it without that test.
    static void Start() { (Get()->*Show)(); }
};

using AdMobReward = Use<GoogleAdMobManager, &GoogleAdMobManager::IsAdMobRewardReady, &GoogleAdMobManager::ShowRewardedAd>;
using AdMobInterstitial =
    Use<GoogleAdMobManager, &GoogleAdMobManager::IsAdMobInterstitialReady, &GoogleAdMobManager::ShowInterstitialAd>;
using FbReward = Use<FacebookAdManager, &FacebookAdManager::IsRewardAdLoaded, &FacebookAdManager::ShowRewardedAd>;
using FbVideo = Use<FacebookAdManager, &FacebookAdManager::IsVideoAdLoaded, &FacebookAdManager::ShowVideoAd>;
using FbInterstitial =
    Use<FacebookAdManager, &FacebookAdManager::IsInterstitialAdLoaded, &FacebookAdManager::ShowInterstitialAd>;
using UnityReward = Use<UnityAdManager, &UnityAdManager::IsUnityRewardedAdReady, &UnityAdManager::ShowUnityDefaultRewardedVideo>;
using UnityVideo = Use<UnityAdManager, &UnityAdManager::IsUnityVideoAdReady, &UnityAdManager::ShowUnityDefaultVideoAd>;

// One row of a preference table. The position in the array is the priority, and counter names the
// slot that is counted when the row is chosen.
struct Choice {
    AdEngine network;
    bool (*ready)();
    void (*show)();
    const char* counter;
};

// Shows the first choice whose network is enabled and whose advertisement is ready, counting
// it; false when there was none.
template <std::size_t N>
bool ShowFirstReady(const Choice (&choices)[N]) {
    // The settings are read once, so a whole pass over the table sees the same switches.
    const AdSettings settings = AdSettings::Current();
    for (const Choice& c : choices) {
        // The switch is tested first, so a network that is off is not even asked whether it has
        // something ready.
        if (!Enabled(c.network, settings) || !c.ready()) continue;
        // Counted before the show, so the number tells which row was chosen. A show that fails
        // afterwards does not send the search on to the next row; the failure is the adapter's to
        // report.
        AdReports::SlotCounter(c.counter);
        c.show();
        return true;
    }
    return false;
}
}  // namespace

// Asks AdMob and Facebook to load. The third network is absent because its kit loads by itself for
// each placement. An adapter that is not there yet is skipped without a report.
void GameAdManager::MediateLoad() {
    const AdSettings settings = AdSettings::Current();
    if (settings.adMobEnabled) {
        if (auto* admob = GoogleAdMobManager::Instance()) admob->LoadAdMobAds();
    }
    if (settings.facebookEnabled) {
        if (auto* facebook = FacebookAdManager::Instance()) facebook->LoadFacebookAds();
    }
}

void GameAdManager::MediateReward() {
    // With this setting on, the request becomes a video request, and the return keeps the rewarded
    // slot and missed-slot counters below untouched.
    if (AdSettings::Current().forceRewardAdToVideoAd) {
        AdReports::SlotCounter("mainadengine_videoad_prefered");
        ShowVideoAd();
        return;
    }
    AdReports::SlotCounter("mainadengine_rewardad_prefered");
    AdReports::SlotCounter("mainadengine_rewardad_slotcount");
    // Rewarded advertisements come first, then videos, then Facebook's interstitial as the last
    // resort. For example, with AdMob switched off, Facebook's rewarded one not loaded and Unity's
    // ready, the third row is shown and "unityAdEngine_rewardad_slotcount" is counted.
    static const Choice order[] = {
        {AdEngine::AdMob, AdMobReward::IsReady, AdMobReward::Start, "admobAdEngine_rewardad_slotcount"},
        {AdEngine::Facebook, FbReward::IsReady, FbReward::Start, "fbAdEngine_rewardad_slotcount"},
        {AdEngine::Unity, UnityReward::IsReady, UnityReward::Start, "unityAdEngine_rewardad_slotcount"},
        {AdEngine::Facebook, FbVideo::IsReady, FbVideo::Start, "fbAdEngine_videoad_slotcount"},
        {AdEngine::Unity, UnityVideo::IsReady, UnityVideo::Start, "unityAdEngine_videoad_slotcount"},
        {AdEngine::Facebook, FbInterstitial::IsReady, FbInterstitial::Start, "fbAdEngine_interstitialad_slotcount"},
    };
    if (!ShowFirstReady(order)) AdReports::SlotCounter("mainadengine_rewardad_missedslotcount");
}

void GameAdManager::MediateVideo() {
    AdReports::SlotCounter("mainadengine_videoad_slotcount");
    // A video request may also be served by a rewarded advertisement, but only after AdMob's
    // interstitial and both video rows have been passed over. Facebook's rewarded one stands last,
    // so it is used up only when nothing else is ready.
    static const Choice order[] = {
        {AdEngine::AdMob, AdMobInterstitial::IsReady, AdMobInterstitial::Start, "admobAdEngine_interstitialad_slotcount"},
        {AdEngine::Facebook, FbVideo::IsReady, FbVideo::Start, "fbAdEngine_videoad_slotcount"},
        {AdEngine::Unity, UnityVideo::IsReady, UnityVideo::Start, "unityAdEngine_videoad_slotcount"},
        {AdEngine::AdMob, AdMobReward::IsReady, AdMobReward::Start, "admobAdEngine_rewardad_slotcount"},
        {AdEngine::Facebook, FbInterstitial::IsReady, FbInterstitial::Start, "fbAdEngine_interstitialad_slotcount"},
        {AdEngine::Unity, UnityReward::IsReady, UnityReward::Start, "unityAdEngine_rewardad_slotcount"},
        {AdEngine::Facebook, FbReward::IsReady, FbReward::Start, "fbAdEngine_rewardad_slotcount"},
    };
    if (!ShowFirstReady(order)) AdReports::SlotCounter("mainadengine_videoad_missedslotcount");
}

// The banner has one network, chosen by setting; no fallback, and the third network has none.
void GameAdManager::MediateBanner() {
    // Counted before a network is picked, so a request that neither branch below serves still
    // shows up in this total.
    AdReports::SlotCounter("mainadengine_bannerad_slotcount");
    const AdSettings settings = AdSettings::Current();
    // The chosen network must also be switched on. If Facebook is the default but disabled, the
    // second test fails as well, since the default is not AdMob, and no banner is requested.
    if (settings.defaultBannerAdEngine == AdEngine::Facebook && settings.facebookEnabled) {
        AdReports::SlotCounter("fbAdEngine_bannerad_slotcount");
        if (auto* facebook = FacebookAdManager::Instance()) facebook->LoadAndShowBannerAd();
    } else if (settings.defaultBannerAdEngine == AdEngine::AdMob && settings.adMobEnabled) {
        AdReports::SlotCounter("admobAdEngine_bannerad_slotcount");
        if (auto* admob = GoogleAdMobManager::Instance()) admob->RequestAndLoadBanner();
    }
}

}  // namespace huefall
