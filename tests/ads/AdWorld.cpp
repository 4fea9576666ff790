/*
 * Builds the headless scene that the advertising tests share and reads back what the code under
 * test logged. The constructor clears the settings, lets the test change them, creates the
 * analytics and advertising objects, and then puts the kits in and joins the result sink to
 * adCalling, which fills outcomes. The log readers all go through one filter, and a test takes
 * LoggedCount before an action so that it reads only the names that come after it.
 */
#include "AdWorld.h"

#include <gtest/gtest.h>

#include "ads/AdNetworks.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseCustomAnalytics.h"
#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Settings.h"
#include "platform/LocalPlacementAds.h"

namespace huefall::test {

AdWorld::AdWorld(const std::function<void()>& configure, std::vector<std::string> unityPlacements) {
    engine::Settings::Clear();
    if (configure) configure();
    engine::CreateGameObject("FirebaseCustomAnalytics")->AddComponent<FirebaseCustomAnalytics>();
    engine::CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    engine::CreateGameObject("GameAdManager")->AddComponent<GameAdManager>();
    auto* unity = engine::CreateGameObject("UnityAdManager")->AddComponent<UnityAdManager>();
    std::vector<std::pair<std::string, LocalAd::Kind>> placements;
    for (const std::string& name : unityPlacements) {
        // Every name other than GameConstants::RewardAd becomes an interstitial, so the default
        // pair gives one rewarded and one interstitial placement.
        placements.push_back({name, name == GameConstants::RewardAd ? LocalAd::Kind::Rewarded : LocalAd::Kind::Interstitial});
    }
    unity->SetKit(std::make_shared<LocalPlacementAds>(
        std::make_shared<LocalAdNetwork>("Unity", LocalAdSettings::FromSettings("unity")), placements));
    CreateAdNetworks();
    GameAdManager::SetResultSink([this](AdsStatus status) { adCalling.Invoke(status); });
    adCalling.AddListener([this](AdsStatus status) { outcomes.push_back(status); });
    h.Step();  // the adapters start
}

AdWorld::~AdWorld() {
    // The sink captured this, so it is taken out before the members go; a later status would
    // otherwise reach a destroyed world.
    GameAdManager::SetResultSink(nullptr);
    engine::Settings::Clear();
}

std::vector<std::string> AdWorld::Logged(const std::function<bool(const std::string&)>& keep, std::size_t from) const {
    const auto& app = FirebaseCustomAnalytics::Instance()->Logged();
    std::vector<std::string> names;
    for (std::size_t i = from; i < app.size(); ++i) {
        if (keep(app[i].name)) names.push_back(app[i].name);
    }
    std::vector<std::string> engineNames;
    for (const AnalyticsEvent& e : AnalyticsManager::Instance()->Raised()) {
        // The name is the second half of the first parameter, and front() needs a parameter to be
        // there, hence the empty check first.
        if (!e.parameters.empty() && keep(e.parameters.front().second)) engineNames.push_back(e.parameters.front().second);
    }
    // `from` counts entries of the app service alone while the engine's names are gathered from
    // their start, so the two lists are comparable only when from is 0.
    if (from == 0) {
        EXPECT_EQ(engineNames, names) << "both services get the same names";
    }
    return names;
}

std::vector<std::string> AdWorld::Counters(std::size_t from) const {
    return Logged([](const std::string& n) { return n.find("slotcount") != std::string::npos || n.find("prefered") != std::string::npos; },
                  from);
}

std::vector<std::string> AdWorld::Statuses(const std::string& prefix, std::size_t from) const {
    // rfind at position 0 matches only at the start of the name, which makes it a prefix test.
    return Logged(
        [&](const std::string& n) { return n.rfind(prefix, 0) == 0 && n.find("slotcount") == std::string::npos; }, from);
}

std::size_t AdWorld::LoggedCount() const { return FirebaseCustomAnalytics::Instance()->Logged().size(); }

bool AdWorld::Logged(const std::string& name, std::size_t from) const {
    return !Logged([&](const std::string& n) { return n == name; }, from).empty();
}

engine::GameObject* AdWorld::Panel() const { return h.Find("LocalAdPanel"); }

}  // namespace huefall::test
