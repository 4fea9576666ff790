#pragma once
#include <optional>
#include <string>

#include "data/GameEnums.h"

namespace huefall {

// How the Audience Network adapter names and treats one kind of full-screen advertisement.
struct FacebookAdKind {
    std::string placement;
    std::string events;       // prefix of its events: "fbAdEngine_rewardAd_"
    std::string errors;       // prefix of its classified load errors: "fbAdEngine_reward_"
    std::string failed;       // "didFail" or "didfail"
    std::string destroyed;    // "destroyedAd" or "destroyAd"
    bool reportsInProgress;   // asking to load a loaded one is reported, not silent
    bool rewarded;            // a rewarded video (the others are interstitials)
    bool closeReportFirst;    // the close event comes before the Finished status
    std::optional<GameEnums::AdsStatus> destroyedStatus;  // sent when gone before closing
    bool destroyedClearsUnityAd;

    static const FacebookAdKind& Reward();
    static const FacebookAdKind& Video();
    static const FacebookAdKind& Interstitial();
};

}  // namespace huefall
