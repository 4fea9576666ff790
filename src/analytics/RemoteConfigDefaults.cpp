/*
 * Holds the built-in value for each remote configuration key and hands the table out as a map,
 * which is registered with the configuration service before a fetch starts.
 */
#include "analytics/RemoteConfigDefaults.h"

#include "analytics/FeatureListConfigurableParameter.h"

namespace huefall {
namespace {
using K = FeatureListConfigurableParameter;
}  // namespace

// Values are text, like fetched ones, and pass through the same parsers, so each must suit the
// type of its target field. The row count is part of the array's type: adding a key means raising
// 31 here and in the class's declaration.
const std::array<RemoteConfigDefaults::Entry, 31> RemoteConfigDefaults::kEntries = {{
    {K::DefaultAdEngine, "0"},
    {K::ActiveThemeValue, "0"},
    {K::DelayedMinimumAdPlayingForLatam, "6"},
    {K::LevelStartedCounter, "3"},
    {K::ThresholdAdPlayingValue, "5"},
    {K::BannerAdConfigurable, "True"},
    {K::VideoAdLevelInterleave, "2"},
    {K::RewardAdFallbackEnabled, "True"},
    {K::DisplayAdFallBackMultiplesLevel, "1"},
    {K::DisplayAdFallBackEnabled, "False"},
    {K::DisplayAdLevelInterleave, "2"},
    {K::RewardAdSkippedRewardToBeGiven, "False"},
    {K::FallbackAdEngine, "1"},
    {K::RewardAdDefaultEngine, "1"},
    {K::VideoAdDefaultEngine, "1"},
    {K::FeedbackLevel, "0"},
    {K::DisplayAdConfigurable, "False"},
    {K::FacebookErrorConfigurable, "0"},
    {K::FirebaseUnityEngineEnabled, "True"},
    {K::FirebaseFacebookEngineEnabled, "True"},
    {K::FirebaseAdMobEngineEnabled, "True"},
    {K::LoadAdFrequencyTimeConfig, "9999"},
    {K::AdLoadErrorCountLimit, "10"},
    {K::BannerAdEngine, "1"},
    {K::RatingPanelShownLevel, "14"},
    {K::LevelABTestingOn, "0"},
    {K::LevelAVal, "2"},
    {K::LevelBVal, "3"},
    {K::GameLayoutLevelConfigChangeVersion, "5.6"},
    {K::EpisodeLevelsSwap, "0"},
    {K::ForceAdsRewardToVideoAd, "False"},
}};

std::map<std::string, std::string> RemoteConfigDefaults::AsMap() {
    std::map<std::string, std::string> map;
    // emplace keeps the first entry for a key, so a repeated key further down the table would have
    // no effect.
    for (const Entry& entry : kEntries) map.emplace(entry.key, entry.value);
    return map;
}

}  // namespace huefall
