// A pipe pair: red balls fall into the entry pipe on the left and come out of the exit on the right.
#include "launch/scenarios/ScenarioFiles.h"
#include "launch/scenarios/ScenarioLevel.h"
#include "launch/scenarios/ScenarioRegistry.h"

namespace huefall {

void RegisterPipePairScenario(ScenarioRegistry& scenarios) {
    scenarios.Add({"pipes", "red balls drop into an entry pipe on the left and leave by its exit pipe over the red bucket", {0, 7}, 360,
                   [](ScenarioLevel& level) {
                       using K = ScenarioLevel::Kind;
                       level.Spawner(ScenarioLevel::Colour::Red, -2, 3)
                           .PlaceTo(K::InLoaderPipe, -2, 0, 2, 1.6f, false)
                           .Place(K::OutLoderPipe, 2, 1.6f)
                           .Place(K::RedBucket, 2, -3.4f);
                   }});
}

}  // namespace huefall
