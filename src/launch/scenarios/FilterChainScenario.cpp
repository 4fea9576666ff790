// A filter chain: plain balls turn red in the first filter and magenta in the second.
#include "launch/scenarios/ScenarioFiles.h"
#include "launch/scenarios/ScenarioLevel.h"
#include "launch/scenarios/ScenarioRegistry.h"

namespace huefall {

void RegisterFilterChainScenario(ScenarioRegistry& scenarios) {
    scenarios.Add({"filters", "plain balls pass a red filter, then a blue one, and land magenta in the magenta bucket", {0, 7}, 360,
                   [](ScenarioLevel& level) {
                       using K = ScenarioLevel::Kind;
                       level.Spawner(ScenarioLevel::Colour::Basic, 0, 3)
                           .Place(K::RedFilter, 0, 1.6f)
                           .Place(K::BlueFilter, 0, -0.2f)
                           .Place(K::MagentaBucket, 0, -3.4f);
                   }});
}

}  // namespace huefall
