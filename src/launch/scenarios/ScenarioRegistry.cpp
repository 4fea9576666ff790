/*
 * Builds the game's scenarios once, on first use, and hands them out read-only. Lookups and the
 * name list walk them in the order of the register calls below.
 */
#include "launch/scenarios/ScenarioRegistry.h"

#include <stdexcept>

#include "launch/scenarios/ScenarioFiles.h"

namespace huefall {
namespace {
ScenarioRegistry BuildGameScenarios() {
    ScenarioRegistry scenarios;
    RegisterGearScenario(scenarios);
    RegisterPipePairScenario(scenarios);
    RegisterFilterChainScenario(scenarios);
    RegisterMovingBarScenario(scenarios);
    RegisterSmallBallsScenario(scenarios);
    return scenarios;
}
}  // namespace

// Being const, the shared registry can't grow after it is built, so pointers Find returns into it
// stay valid; an Add on another registry may move its scenarios.
const ScenarioRegistry& ScenarioRegistry::Game() {
    static const ScenarioRegistry scenarios = BuildGameScenarios();
    return scenarios;
}

void ScenarioRegistry::Add(Scenario scenario) {
    if (scenario.name.empty() || scenario.name == "list") throw std::invalid_argument("a scenario needs a name other than list");
    // Both checks come before the push, so a refused scenario leaves the registry as it was.
    if (Find(scenario.name)) throw std::invalid_argument("the scenario " + scenario.name + " is registered twice");
    scenarios_.push_back(std::move(scenario));
}

const Scenario* ScenarioRegistry::Find(std::string_view name) const {
    for (const Scenario& scenario : scenarios_) {
        if (scenario.name == name) return &scenario;
    }
    return nullptr;
}

std::string ScenarioRegistry::Names() const {
    std::string names;
    for (const Scenario& scenario : scenarios_) names += (names.empty() ? "" : ", ") + scenario.name;
    return names;
}

}  // namespace huefall
