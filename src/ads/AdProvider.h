#pragma once

namespace huefall {

// A scripted stand-in for the three networks behind the front (screen tests use it). Each
// Show... answers whether an advertisement was ready and is now showing; its outcome comes later
// through GameAdManager::DeliverResult. The base has nothing ready, so no outcome ever arrives.
class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void LoadAds() {}
    virtual bool ShowRewardAd() { return false; }
    virtual bool ShowVideoAd() { return false; }
    virtual bool ShowBannerAd() { return false; }
};

}  // namespace huefall
