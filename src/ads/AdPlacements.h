#pragma once

namespace huefall {

// The app's identifiers with the three advertisement networks (account configuration).
struct AdPlacements {
    AdPlacements() = delete;

    // AdMob ad units: publisher number / unit number.
    static constexpr const char* AdMobRewarded = "ca-app-pub-4963518206773510/2873401196";
    static constexpr const char* AdMobInterstitial = "ca-app-pub-4963518206773510/8159604382";
    static constexpr const char* AdMobBanner = "ca-app-pub-4963518206773510/5507366518";

    // Audience Network placements: two numbers joined by an underscore.
    static constexpr const char* FbRewardAd = "518403762094135_518404165427428";
    static constexpr const char* FbVideoAd = "518403762094135_518405012093010";
    static constexpr const char* FbDisplayAd = "518403762094135_518405342092977";
    static constexpr const char* FbBannerAdPlacement = "518403762094135_518405678759610";

    // The third network's game id (seven digits); its placements are named in GameConstants.
    static constexpr const char* GameUnityId = "3417265";
};

}  // namespace huefall
