/*
 * Gives each advertisement network's adapter a game object of its own, skipping those whose
 * instance already exists.
 */
#include "ads/AdNetworks.h"

#include "ads/FacebookAdManager.h"
#include "ads/GoogleAdMobManager.h"
#include "ads/UnityAdManager.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"

namespace huefall {

void CreateAdNetworks(std::shared_ptr<LocalUserReport> reports) {
    if (!GoogleAdMobManager::Instance()) engine::CreateGameObject("GoogleAdMobManager")->AddComponent<GoogleAdMobManager>();
    if (!FacebookAdManager::Instance()) engine::CreateGameObject("FacebookAdManager")->AddComponent<FacebookAdManager>();
    // Follows the adapter's creation because the instance is dereferenced here. An adapter that
    // existed before also gets the new reports; null leaves the one it has.
    if (reports) FacebookAdManager::Instance()->userReportingScript = std::move(reports);
    if (!UnityAdManager::instance()) engine::CreateGameObject("UnityAdManager")->AddComponent<UnityAdManager>();
}

}  // namespace huefall
