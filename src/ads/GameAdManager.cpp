#include "ads/GameAdManager.h"

#include "engine/GameObject.h"
#include "engine/Objects.h"

namespace huefall {

void GameAdManager::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void GameAdManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void GameAdManager::SetProvider(std::shared_ptr<AdProvider> provider) {
    provider_ = provider ? std::move(provider) : std::make_shared<AdProvider>();
}

void GameAdManager::LoadAds() { provider_->LoadAds(); }

void GameAdManager::ShowRewardAd() { (void)provider_->ShowRewardAd(); }

void GameAdManager::ShowVideoAd() { (void)provider_->ShowVideoAd(); }

void GameAdManager::ShowBannerAd() { (void)provider_->ShowBannerAd(); }

void GameAdManager::DeliverResult(AdsStatus status) {
    if (resultSink_) resultSink_(status);
}

}  // namespace huefall
