#pragma once
#include <memory>
#include <string>

#include "ads/AdLoadRetry.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "platform/LocalAd.h"
#include "platform/LocalAdNetwork.h"
#include "platform/MainThreadQueue.h"

namespace huefall {

// The AdMob network's adapter: keeps one rewarded and one interstitial advertisement loaded,
// shows them and the banner, reports each step, and sends outcomes to the game. The kit's
// answers are handed to the main thread and handled at the next frame. The first instance
// survives scene changes; a later copy destroys itself.
class GoogleAdMobManager : public engine::Behaviour {
public:
    static GoogleAdMobManager* Instance() { return instance_.Get(); }

    void LoadAdMobAds();
    bool IsAdMobRewardReady() const;
    bool IsAdMobInterstitialReady() const;
    void ShowRewardedAd();
    void ShowInterstitialAd();
    void RequestAndLoadBanner();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadInterstitialAd();

    // The kit; made from the settings group "ads.admob" unless set before the adapter starts.
    LocalAdNetwork& kit() const { return *kit_; }
    void SetKit(std::shared_ptr<LocalAdNetwork> kit) { kit_ = std::move(kit); }

    AdLoadRetry rewardRetry;        // rewardAdLoadFailed, loadingRewardAdFrequencyTime
    AdLoadRetry interstitialRetry;  // interstitialAdLoadFailed, loadingInterstitialFrequencyTime

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static constexpr const char* kUnityMediationAdapter = "Unity";

private:
    // Kit handlers: the work runs on the main thread, while this adapter lives.
    std::function<void()> OnMain(std::function<void()> work);
    std::function<void(const std::string&)> OnMainText(std::function<void(const std::string&)> work);
    std::function<void(const std::string&)> Failure(AdLoadRetry& retry, std::string event);
    LocalAdHandlers RewardedHandlers();
    LocalAdHandlers InterstitialHandlers();
    LocalAdHandlers BannerHandlers();

    void RewardEarned();
    void RewardedClosed();
    void InterstitialClosed();
    void BannerClosed();

    static inline engine::Handle<GoogleAdMobManager> instance_;
    std::shared_ptr<LocalAdNetwork> kit_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    std::shared_ptr<LocalAd> rewardedAd;
    std::shared_ptr<LocalAd> interstitial;
    std::shared_ptr<LocalAd> bannerView;
};

}  // namespace huefall
