/*
 * Hands each request to the scripted provider when one is set and otherwise to the mediation, and
 * passes the statuses given to DeliverResult on to a static sink.
 */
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
    // A later copy destroying itself must leave the first instance's handle alone.
    if (instance_.Get() == this) instance_.Reset();
}

void GameAdManager::LoadAds() {
    if (provider_) {
        provider_->LoadAds();
        return;
    }
    MediateLoad();
}

void GameAdManager::ShowRewardAd() {
    if (provider_) {
        (void)provider_->ShowRewardAd();
        return;
    }
    MediateReward();
}

void GameAdManager::ShowVideoAd() {
    if (provider_) {
        (void)provider_->ShowVideoAd();
        return;
    }
    MediateVideo();
}

void GameAdManager::ShowBannerAd() {
    if (provider_) {
        (void)provider_->ShowBannerAd();
        return;
    }
    MediateBanner();
}

void GameAdManager::DeliverResult(AdsStatus status) {
    // Without a sink the status is dropped.
    if (resultSink_) resultSink_(status);
}

}  // namespace huefall
