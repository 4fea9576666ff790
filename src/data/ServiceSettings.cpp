/*
 * Gives every advertisement and layout setting its built-in value in place of the struct's zero,
 * false and Unity initialisers, and leaves the profile pointer alone.
 */
#include "data/ServiceSettings.h"

#include "data/GameConstants.h"

namespace huefall {

// Overwrites without looking at the current values, so it has to run before remote configuration
// is applied, or the remote values are lost.
void ServiceSettings::SetDefaults() {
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
    // Reward, video and banner advertisements have their own defaults below; changing this one
    // leaves them on Facebook.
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

}  // namespace huefall
