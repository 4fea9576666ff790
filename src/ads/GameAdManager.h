#pragma once
#include <functional>
#include <memory>

#include "ads/AdProvider.h"
#include "data/GameEnums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace huefall {

// The one front through which the game asks for advertisements. Each request tries the three
// networks' ready advertisements in a fixed order of preference and shows the first, counting
// requests, filled and missed slots; it never waits: a request either starts an advertisement
// at once or is counted as missed. Outcomes reach the caller through the result sink (the flow
// controller's AdCalling event). The first instance survives scene changes; a later copy
// destroys itself.
class GameAdManager : public engine::Behaviour {
public:
    using AdsStatus = GameEnums::AdsStatus;
    using ResultSink = std::function<void(AdsStatus)>;

    static GameAdManager* Instance() { return instance_.Get(); }

    void LoadAds();
    void ShowRewardAd();
    void ShowVideoAd();
    void ShowBannerAd();

    // A scripted network in place of the three (screen tests); null puts the networks back.
    void SetProvider(std::shared_ptr<AdProvider> provider) { provider_ = std::move(provider); }

    // Where outcomes go; set by whoever relays them to the screens.
    static void SetResultSink(ResultSink sink) { resultSink_ = std::move(sink); }
    // Called by a network when an advertisement ends or fails.
    static void DeliverResult(AdsStatus status);

    void Awake() override;
    void OnDestroy() override;

private:
    void MediateLoad();
    void MediateReward();
    void MediateVideo();
    void MediateBanner();

    static inline engine::Handle<GameAdManager> instance_;
    static inline ResultSink resultSink_;
    std::shared_ptr<AdProvider> provider_;
};

}  // namespace huefall
