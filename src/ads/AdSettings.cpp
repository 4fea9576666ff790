/*
 * Copies the current advertisement settings by value, so a caller must ask again to see a later
 * change.
 */
#include "ads/AdSettings.h"

#include "data/ServiceSettings.h"

namespace huefall {

AdSettings AdSettings::Current() {
    AdSettings s;
    const ServiceSettings* m = ServiceSettings::Current();
    // At this point s holds its field defaults, such as Facebook for banners and 9999 for the load
    // frequency.
    if (!m) return s;
    s.adMobEnabled = m->AdMobAdEngineEnabled;
    s.facebookEnabled = m->FacebookAdEngineEnabled;
    s.unityEnabled = m->UnityAdEngineEnabled;
    s.forceRewardAdToVideoAd = m->ForceRewardAdToVideoAd;
    s.defaultBannerAdEngine = m->DefaultBannerAdEngine;
    s.loadAdFrequencyTime = m->LoadAdFrequencyTime;
    s.adErrorConfigurable = m->AdErrorConfigurable;
    s.rewardAdSkippedRewardToBeGiven = m->RewardAdSkippedRewardToBeGiven;
    return s;
}

}  // namespace huefall
