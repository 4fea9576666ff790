/*
 * Gives the remote configuration keys one compile-time spelling each, shared by the table of
 * built-in defaults and by the code that reads values back. Both sides go through these constants,
 * so a changed string moves the default and the lookup together, but a server that still sends the
 * old string is no longer matched. The constants are plain text without a type; how a value is
 * parsed is decided where it is read.
 */
#pragma once

namespace huefall {

// The remote configuration keys, by the name the game knows them under.
struct FeatureListConfigurableParameter {
    static constexpr const char* DefaultAdEngine = "default_Ad_Engine";
    static constexpr const char* ActiveThemeValue = "CurrentActiveTheme";
    static constexpr const char* DelayedMinimumAdPlayingForLatam = "delayed_ad_minimum_val";
    // Read into GameManager's RetryAdCounterValue, which is set to 3 when this key yields no
    // usable number.
    static constexpr const char* LevelStartedCounter = "levelstart_playedcounter";
    // Supplies MinimumAdPlayingLevel, while the similar delayed_ad_minimum_val supplies
    // DelayedAdMinimumPlayingLevel.
    static constexpr const char* ThresholdAdPlayingValue = "MinAdPlayinglevel";
    static constexpr const char* BannerAdConfigurable = "banner_Ad_Configurable";
    static constexpr const char* VideoAdLevelInterleave = "video_Ad_Level_Interleave";
    static constexpr const char* RewardAdFallbackEnabled = "reward_Ad_Fallback_Enabled";
    static constexpr const char* DisplayAdFallBackMultiplesLevel = "display_Ad_FallBack_Multiples_Level_Interleave";
    static constexpr const char* DisplayAdFallBackEnabled = "display_Ad_FallBack_Enabled";
    static constexpr const char* DisplayAdLevelInterleave = "display_Ad_Level_Interleave";
    static constexpr const char* RewardAdSkippedRewardToBeGiven = "rewardAd_Skipped_RewardtoBeGiven";
    static constexpr const char* FallbackAdEngine = "alt_Fallback_Ad_Engine";
    static constexpr const char* RewardAdDefaultEngine = "rewardad_defaultengine";
    static constexpr const char* VideoAdDefaultEngine = "videoad_defaultengine";
    static constexpr const char* FeedbackLevel = "initiate_feedback_level";
    static constexpr const char* DisplayAdConfigurable = "display_ad_Configrurable";
    static constexpr const char* FacebookErrorConfigurable = "facebook_error_configurable";
    static constexpr const char* FirebaseUnityEngineEnabled = "unityadengine_enabled";
    static constexpr const char* FirebaseFacebookEngineEnabled = "facebookadengine_enabled";
    static constexpr const char* FirebaseAdMobEngineEnabled = "admobadengine_enabled";
    static constexpr const char* LoadAdFrequencyTimeConfig = "loadAd_frequencytime";
    static constexpr const char* AdLoadErrorCountLimit = "adloaderror_countlimit";
    static constexpr const char* BannerAdEngine = "default_bannerAdEngine";
    static constexpr const char* RatingPanelShownLevel = "ratingPanel_Shown_In_Level";
    static constexpr const char* LevelABTestingOn = "level_AB_Testing_On";
    static constexpr const char* LevelAVal = "levelA_Val";
    static constexpr const char* LevelBVal = "levelB_Val";
    static constexpr const char* GameLayoutLevelConfigChangeVersion = "gameLayoutLevelConfigChangeVersion";
    // The constant and its string differ in wording: the value under episode_Number ends up in
    // GameLayoutEpisodeNumber.
    static constexpr const char* EpisodeLevelsSwap = "episode_Number";
    static constexpr const char* ForceAdsRewardToVideoAd = "force_rewardad_tovideoad";
};

}  // namespace huefall
