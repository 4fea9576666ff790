// A coloured gear: plain balls fall on the turning red gear, take its colour and bounce off.
#include "launch/scenarios/ScenarioFiles.h"
#include "launch/scenarios/ScenarioLevel.h"
#include "launch/scenarios/ScenarioRegistry.h"

namespace huefall {

void RegisterGearScenario(ScenarioRegistry& scenarios) {
    scenarios.Add({"gear", "plain balls fall on a turning red gear, turn red and bounce into the red buckets", {0, 7}, 360,
                   [](ScenarioLevel& level) {
                       using K = ScenarioLevel::Kind;
                       level.Spawner(ScenarioLevel::Colour::Basic, 0, 3)
                           .Place(K::RedGear, 0.3f, 0.5f)
                           .Place(K::RedBucket, -1.6f, -3.4f)
                           .Place(K::RedBucket, 1.6f, -3.4f)
                           .BucketsToFill(2);
                   }});
}

}  // namespace huefall
