// Small balls: in the fourth episode a plain ball that touches a gear shrinks and takes its colour.
#include "launch/scenarios/ScenarioFiles.h"
#include "launch/scenarios/ScenarioLevel.h"
#include "launch/scenarios/ScenarioRegistry.h"

namespace huefall {

void RegisterSmallBallsScenario(ScenarioRegistry& scenarios) {
    scenarios.Add({"small-balls", "by the fourth episode's rules plain balls touching a blue gear shrink and count as blue", {3, 0}, 360,
                   [](ScenarioLevel& level) {
                       using K = ScenarioLevel::Kind;
                       level.Spawner(ScenarioLevel::Colour::Basic, 0, 3)
                           .Place(K::BlueGear, 0.3f, 0.5f)
                           .Place(K::BlueBucket, -1.6f, -3.4f)
                           .Place(K::BlueBucket, 1.6f, -3.4f)
                           .BucketsToFill(2);
                   }});
}

}  // namespace huefall
