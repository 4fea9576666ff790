#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ads/FacebookAdManager.h"
#include "ads/GameAdManager.h"
#include "ads/GoogleAdMobManager.h"
#include "ads/UnityAdManager.h"
#include "data/GameConstants.h"
#include "engine/EngineHarness.h"
#include "engine/ui/UiEvent.h"
#include "support/RunServiceSettings.h"

// A headless engine with the long-lived objects the advertising code talks to, the three
// adapters on their local kits, and a listener that writes down every outcome.
namespace huefall::test {

using AdsStatus = GameEnums::AdsStatus;

class AdWorld {
public:
    // `configure` runs on the settings after they are cleared and before the adapters exist,
    // so each kit is made from them; `unityPlacements` are the third network's placements.
    explicit AdWorld(const std::function<void()>& configure = {},
                     std::vector<std::string> unityPlacements = {GameConstants::RewardAd, GameConstants::VideoAd});
    ~AdWorld();

    ServiceSettings& settings() { return settings_; }
    GameAdManager& ads() const { return *GameAdManager::Instance(); }
    GoogleAdMobManager& admob() const { return *GoogleAdMobManager::Instance(); }
    FacebookAdManager& facebook() const { return *FacebookAdManager::Instance(); }
    UnityAdManager& unity() const { return *UnityAdManager::instance(); }

    // Names that went to the app analytics service, from the first one at `from` on, kept when
    // `keep` holds; the engine's service must have been given the same ones.
    std::vector<std::string> Logged(const std::function<bool(const std::string&)>& keep, std::size_t from = 0) const;
    std::vector<std::string> Counters(std::size_t from = 0) const;             // the mediation's slot counters
    std::vector<std::string> Statuses(const std::string& prefix, std::size_t from = 0) const;  // adapter events
    std::size_t LoggedCount() const;
    bool Logged(const std::string& name, std::size_t from = 0) const;

    engine::GameObject* Panel() const;  // the shown advertisement, if any
    void StepSeconds(double seconds) { h.StepSeconds(seconds); }

    mutable engine::EngineHarness h;
    engine::UiEvent<AdsStatus> adCalling;  // where the front's outcomes are heard, as the flow relays them
    std::vector<AdsStatus> outcomes;  // every status sent, in order

private:
    RunServiceSettings settings_;
};

}  // namespace huefall::test
