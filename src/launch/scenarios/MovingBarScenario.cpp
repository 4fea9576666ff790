// A moving bar: red balls fall on a bar sliding to and fro over the red bucket.
#include "launch/scenarios/ScenarioFiles.h"
#include "launch/scenarios/ScenarioLevel.h"
#include "launch/scenarios/ScenarioRegistry.h"

namespace huefall {

void RegisterMovingBarScenario(ScenarioRegistry& scenarios) {
    scenarios.Add({"moving-bar", "red balls fall on a bar that slides to and fro above the red bucket", {0, 7}, 360,
                   [](ScenarioLevel& level) {
                       using K = ScenarioLevel::Kind;
                       level.Spawner(ScenarioLevel::Colour::Red, 0, 3)
                           .PlaceTo(K::MovingRigidBar, -1.4f, 0, 1.4f, 0, true)
                           .Place(K::RedBucket, 0, -3.4f);
                   }});
}

}  // namespace huefall
