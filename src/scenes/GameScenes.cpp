/*
 * Connects scene names to the functions that build them, and creates the singletons that outlast a
 * scene, those made through Ensure only while their Instance() is still empty.
 */
#include "scenes/GameScenes.h"

#include "ads/AdNetworks.h"
#include "ads/GameAdManager.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "flow/GameManager.h"
#include "scenes/GamePlayScreenScene.h"
#include "scenes/MainScreenScene.h"
#include "scenes/StartScene.h"

namespace huefall {
namespace {
// T needs a static Instance() that tests false until an object exists. A repeated call adds
// nothing once Instance() returns one.
template <class T>
void Ensure(const char* name) {
    if (!T::Instance()) engine::CreateGameObject(name)->AddComponent<T>();
}
}  // namespace

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene(GameConstants::GamePlayScreen, BuildGamePlayScreen);
    engine.RegisterScene(GameConstants::MainScreen, BuildMainScreen);
    engine.RegisterScene(GameConstants::LoginScreen, BuildStartScene);
}

void CreateLongLivedObjects() {
    Ensure<GameManager>("GameManager");
    Ensure<FirebaseCustomAnalytics>("FirebaseCustomAnalytics");
    Ensure<AnalyticsManager>("AnalyticsManager");
    // The hub's one subscriber lives on the hub's object, as long as the hub.
    if (AnalyticsManager* hub = AnalyticsManager::Instance(); hub && !hub->gameObject().GetComponent<AnalyticTracker>()) {
        hub->gameObject().AddComponent<AnalyticTracker>();
    }
    Ensure<GameAdManager>("GameAdManager");
    // Runs on each call, with no Instance() check here, and after the ad manager's object has been
    // ensured.
    CreateAdNetworks();
}

}  // namespace huefall
