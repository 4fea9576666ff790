/*
 * Describes the three kinds of full-screen advertisement as constants, built on first use and
 * alive until the program ends, so a slot can keep a pointer to one.
 */
#include "ads/FacebookAdKind.h"

#include "ads/AdPlacements.h"

namespace huefall {
using AdsStatus = GameEnums::AdsStatus;

const FacebookAdKind& FacebookAdKind::Reward() {
    // Values go to the fields by position, so a reordered struct changes their meaning.
    static const FacebookAdKind kind{AdPlacements::FbRewardAd, "fbAdEngine_rewardAd_", "fbAdEngine_reward_", "didFail",
                                     "destroyedAd", false, true, false, AdsStatus::Skipped, false};
    return kind;
}

const FacebookAdKind& FacebookAdKind::Video() {
    // Without a destroyedStatus, a video that vanishes before closing is reported but sends no
    // outcome.
    static const FacebookAdKind kind{AdPlacements::FbVideoAd, "fbAdEngine_videoAd_", "fbAdEngine_video_", "didfail",
                                     "destroyAd", false, true, false, std::nullopt, false};
    return kind;
}

const FacebookAdKind& FacebookAdKind::Interstitial() {
    static const FacebookAdKind kind{AdPlacements::FbDisplayAd, "fbAdEngine_interstitialAd_", "fbAdEngine_interstitial_",
                                     "didfail", "destroyAd", true, false, true, AdsStatus::Skipped, true};
    return kind;
}

}  // namespace huefall
