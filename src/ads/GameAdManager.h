#pragma once
#include <functional>
#include <memory>

#include "ads/AdProvider.h"
#include "data/GameConstants.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace huefall {

// The one front through which the game asks for advertisements. It never waits: a request
// either starts an advertisement at once or ends without one. Outcomes reach the caller through
// the result sink (the flow controller's AdCalling event). The first instance survives scene
// changes; a later copy destroys itself.
class GameAdManager : public engine::Behaviour {
public:
    using AdsStatus = GameConstants::AdsStatus;
    using ResultSink = std::function<void(AdsStatus)>;

    static GameAdManager* Instance() { return instance_.Get(); }

    void LoadAds();
    void ShowRewardAd();
    void ShowVideoAd();
    void ShowBannerAd();

    // The networks; null puts back the one with nothing ready.
    void SetProvider(std::shared_ptr<AdProvider> provider);
    AdProvider& provider() const { return *provider_; }

    // Where outcomes go; set by whoever relays them to the screens.
    static void SetResultSink(ResultSink sink) { resultSink_ = std::move(sink); }
    // Called by a network when an advertisement ends or fails.
    static void DeliverResult(AdsStatus status);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<GameAdManager> instance_;
    static inline ResultSink resultSink_;
    std::shared_ptr<AdProvider> provider_ = std::make_shared<AdProvider>();
};

}  // namespace huefall
