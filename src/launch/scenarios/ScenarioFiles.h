#pragma once

namespace huefall {

class ScenarioRegistry;

// One registration per scenario, each in its own file.
void RegisterGearScenario(ScenarioRegistry& scenarios);
void RegisterPipePairScenario(ScenarioRegistry& scenarios);
void RegisterFilterChainScenario(ScenarioRegistry& scenarios);
void RegisterMovingBarScenario(ScenarioRegistry& scenarios);
void RegisterSmallBallsScenario(ScenarioRegistry& scenarios);

}  // namespace huefall
