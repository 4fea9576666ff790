#pragma once
#include <cstdint>
#include <memory>

#include "data/GameEnums.h"

namespace huefall {

struct UserDataModel;

// The advertisement and feature settings (remote configuration may overwrite them) and the
// profile that the services below the flow read: the advertisement front, the analytics and the
// audio. The flow's game manager is the one of a run and registers itself while it lives; the
// services find it through Current() and never the manager.
struct ServiceSettings {
    using AdEngine = GameEnums::AdEngine;

    ServiceSettings() = default;
    ServiceSettings(const ServiceSettings&) = delete;
    ServiceSettings& operator=(const ServiceSettings&) = delete;
    ~ServiceSettings() { Withdraw(); }

    // The settings of the run; null before the game manager wakes and after it is gone.
    static ServiceSettings* Current() { return current_; }

    // The values the game plays with until remote configuration says otherwise.
    void SetDefaults();

    std::shared_ptr<UserDataModel> UserDataModelInstance;

    int32_t AdPlayingLevel = 0;
    int32_t MinimumAdPlayingLevel = 0;
    int32_t DelayedAdMinimumPlayingLevel = 0;
    int32_t VideoAdInterLeaveValue = 0;
    int32_t RetryAdCounterValue = 0;
    int32_t DisplayAdLevelInterleave = 0;
    int32_t FeedbackToBeShown = 0;
    int32_t RatingPanelShownLevelValue = 0;
    bool UnityAdEngineEnabled = false;
    bool FacebookAdEngineEnabled = false;
    bool AdMobAdEngineEnabled = false;
    AdEngine FallbackAdEngine = AdEngine::Unity;
    AdEngine DefaultAdEngine = AdEngine::Unity;
    AdEngine RewardDefaultEngine = AdEngine::Unity;
    AdEngine VideoDefaultEngine = AdEngine::Unity;
    AdEngine DefaultBannerAdEngine = AdEngine::Unity;
    bool IsBannerAdPlayable = false;
    bool IsDisplayAdPlayable = false;
    int32_t DisplayAdFallBackMultiplesLevel = 0;
    bool DisplayAdFallBackEnabled = false;
    bool RewardAdFallbackValue = false;
    bool RewardAdSkippedRewardToBeGiven = false;
    bool ForceRewardAdToVideoAd = false;
    int32_t AdErrorConfigurable = 0;
    int32_t LoadAdFrequencyTime = 0;
    int32_t AdLoadErrorThreshold = 0;
    int32_t GameLayoutLevelChangeConfigOn = 0;
    int32_t GameLayoutLevelChangeValA = 0;
    int32_t GameLayoutLevelChangeValB = 0;
    int32_t GameLayoutEpisodeNumber = 0;
    float GameLayoutLevelConfigChangeForVersion = 0;

protected:
    void Register() { current_ = this; }
    void Withdraw() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline ServiceSettings* current_ = nullptr;
};

}  // namespace huefall
