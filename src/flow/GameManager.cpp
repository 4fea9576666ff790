#include "flow/GameManager.h"

#include "ads/GameAdManager.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"

namespace huefall {

void GameManager::InitializeDefaultRemoteConfigValue() {
    AdPlayingLevel = 0;  // chosen by country at start-up
    MinimumAdPlayingLevel = 2;
    DelayedAdMinimumPlayingLevel = 6;
    VideoAdInterLeaveValue = 2;
    RetryAdCounterValue = 3;
    DisplayAdLevelInterleave = 2;
    FeedbackToBeShown = 0;
    RatingPanelShownLevelValue = 14;
    UnityAdEngineEnabled = true;
    FacebookAdEngineEnabled = true;
    AdMobAdEngineEnabled = true;
    FallbackAdEngine = AdEngine::Facebook;
    DefaultAdEngine = AdEngine::Unity;
    RewardDefaultEngine = AdEngine::Facebook;
    VideoDefaultEngine = AdEngine::Facebook;
    DefaultBannerAdEngine = AdEngine::Facebook;
    IsBannerAdPlayable = true;
    IsDisplayAdPlayable = false;
    DisplayAdFallBackMultiplesLevel = 1;
    DisplayAdFallBackEnabled = false;
    RewardAdFallbackValue = true;
    RewardAdSkippedRewardToBeGiven = false;
    ForceRewardAdToVideoAd = false;
    AdErrorConfigurable = 0;
    LoadAdFrequencyTime = 9999;
    AdLoadErrorThreshold = 10;
    GameLayoutLevelChangeConfigOn = 0;
    GameLayoutLevelChangeValA = 2;
    GameLayoutLevelChangeValB = 3;
    GameLayoutEpisodeNumber = 0;
    GameLayoutLevelConfigChangeForVersion = GameConstants::CurrentGameVersion;
}

void GameManager::Awake() {
    InitializeDefaultRemoteConfigValue();
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
    // The advertisement front knows nothing of the flow; its outcomes come back through here.
    GameAdManager::SetResultSink([](AdsStatus status) {
        if (GameManager* manager = Instance()) manager->AdStatusCallback(status);
    });
}

void GameManager::OnDestroy() {
    if (IsInstance()) instance_.Reset();
}

void GameManager::AdStatusCallback(AdsStatus adsStatus) { AdCalling.Invoke(adsStatus); }

}  // namespace huefall
