#pragma once

namespace huefall {

// The advertisement networks behind the front. Each Show... answers whether an advertisement
// was ready and is now showing; its outcome comes later through GameAdManager::DeliverResult.
// The base has no network at all: nothing is ever ready, so no outcome ever arrives.
class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void LoadAds() {}
    virtual bool ShowRewardAd() { return false; }
    virtual bool ShowVideoAd() { return false; }
    virtual bool ShowBannerAd() { return false; }
};

}  // namespace huefall
