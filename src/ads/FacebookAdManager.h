#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/AdLoadRetry.h"
#include "ads/FacebookAdKind.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "platform/LocalAd.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalUserReport.h"
#include "platform/MainThreadQueue.h"

namespace huefall {

// The Audience Network's adapter: keeps a rewarded, a video and an interstitial advertisement
// loaded, shows them and the banner, reports each step, classifies load errors (or sends them
// to the user-report kit when so configured) and sends outcomes to the game. The kit's answers
// are handed to the main thread and handled at the next frame. The first instance survives
// scene changes; a later copy destroys itself.
class FacebookAdManager : public engine::Behaviour {
public:
    // One kind of full-screen advertisement and where it stands.
    struct Slot {
        const FacebookAdKind* kind;
        std::shared_ptr<LocalAd> ad;
        AdLoadRetry retry;      // the load-failed flag and the retry countdown
        bool didClose = false;  // the shown advertisement was closed
        bool loaded = false;
    };

    static FacebookAdManager* Instance() { return instance_.Get(); }

    std::shared_ptr<LocalUserReport> userReportingScript = std::make_shared<LocalUserReport>();
    std::vector<int> adSizeArray{50, 90, 250};  // the kit's banner heights, in its order
    int currentAdSize = 0;
    std::string urlPrefix;

    void LoadFacebookAds();
    void LoadRewardedVideo() { Load(reward_); }
    void LoadVideoAd() { Load(video_); }
    void LoadInterstitial() { Load(interstitial_); }
    bool IsRewardAdLoaded() const { return reward_.loaded; }
    bool IsVideoAdLoaded() const { return video_.loaded; }
    bool IsInterstitialAdLoaded() const { return interstitial_.loaded; }
    void ShowRewardedAd() { Show(reward_); }
    void ShowVideoAd() { Show(video_); }
    void ShowInterstitialAd() { Show(interstitial_); }
    void LoadAndShowBannerAd();

    const Slot& rewardSlot() const { return reward_; }
    const Slot& videoSlot() const { return video_; }
    const Slot& interstitialSlot() const { return interstitial_; }

    // The kit; made from the settings group "ads.facebook" unless set before the adapter starts.
    LocalAdNetwork& kit() const { return *kit_; }
    void SetKit(std::shared_ptr<LocalAdNetwork> kit) { kit_ = std::move(kit); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Load(Slot& slot);
    void Show(Slot& slot);
    LocalAdHandlers HandlersFor(Slot& slot, const std::shared_ptr<LocalAd>& ad);
    void Loaded(Slot& slot);
    void Failed(Slot& slot, const std::string& error);
    void Closed(Slot& slot);
    void Destroyed(Slot& slot);
    void ReportLoadError(const std::string& infoEntry, const std::string& classifiedPrefix, const std::string& error);
    LocalAdHandlers BannerHandlers();
    void Report(const Slot& slot, const std::string& step) const;

    static inline engine::Handle<FacebookAdManager> instance_;
    std::shared_ptr<LocalAdNetwork> kit_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    Slot reward_{&FacebookAdKind::Reward(), nullptr, {}};
    Slot video_{&FacebookAdKind::Video(), nullptr, {}};
    Slot interstitial_{&FacebookAdKind::Interstitial(), nullptr, {}};
    std::shared_ptr<LocalAd> adView;  // the banner
};

}  // namespace huefall
