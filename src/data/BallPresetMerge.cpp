/*
 * Copies preset properties into the balls of a level catalogue. MergeBallPresets walks the lists,
 * MergeLevel handles one level's spawners and MergeBall one bag, and a false from any of them ends
 * the walk.
 */
#include "data/BallPresetMerge.h"

namespace huefall {
namespace {
using C = GameEnums;

const PropertyBag& PresetFor(C::SpawnBallType type, const GameObjectProperties& presets) {
    switch (type) {
        case C::SpawnBallType::Bouncy: return presets.BouncyBall;
        case C::SpawnBallType::Friction: return presets.FrictionBall;
        case C::SpawnBallType::Mass: return presets.MassBall;
        case C::SpawnBallType::Gravity: return presets.GravityBall;
        default: return presets.BasicBall;
    }
}

// A ball takes all of its preset or, on a duplicate key, none of it.
bool MergeBall(SpawneeBall& ball, const PropertyBag& preset) {
    // Looks through all keys before the first Add; in a single pass, a clash on the third key
    // would leave two already added.
    for (const auto& entry : preset) {
        if (ball.SpawnItemProperties.Contains(entry.first)) return false;
    }
    for (const auto& [key, value] : preset) ball.SpawnItemProperties.Add(key, value);
    return true;
}

bool MergeLevel(const Level* level, const GameObjectProperties& presets) {
    if (!level || !level->ItemsList || !level->ItemsList->Spawnee) return false;
    for (const auto& ball : *level->ItemsList->Spawnee) {
        if (!ball || !MergeBall(*ball, PresetFor(ball->Type(), presets))) return false;
    }
    return true;
}

}  // namespace

// Meant for one run per catalogue: on a second, the first ball with a non-empty preset already
// holds its keys, and the result is false.
bool MergeBallPresets(GameDataModel& model, const GameObjectProperties& presets) {
    if (!model.EpisodeList) return false;
    for (const auto& episode : *model.EpisodeList) {
        if (!episode) continue;
        if (!episode->LevelList) return false;
        for (const auto& level : *episode->LevelList) {
            if (!MergeLevel(level.get(), presets)) return false;
        }
    }
    return true;
}

}  // namespace huefall
