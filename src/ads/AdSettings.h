#pragma once
#include <cstdint>

#include "data/GameEnums.h"

namespace huefall {

// The advertisement settings of the flow controller as the networks read them at one moment;
// without a flow controller, its defaults.
struct AdSettings {
    bool adMobEnabled = true;
    bool facebookEnabled = true;
    bool unityEnabled = true;
    bool forceRewardAdToVideoAd = false;
    GameEnums::AdEngine defaultBannerAdEngine = GameEnums::AdEngine::Facebook;
    int32_t loadAdFrequencyTime = 9999;
    int32_t adErrorConfigurable = 0;
    bool rewardAdSkippedRewardToBeGiven = false;

    static AdSettings Current();
};

}  // namespace huefall
