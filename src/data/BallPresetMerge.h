#pragma once
#include "data/GameDataModel.h"
#include "data/GameObjectProperties.h"

namespace huefall {

// Adds the preset map of each ball's kind to every ball bag of the catalogue, walking episodes
// (null ones skipped), levels and spawners in list order. A ball kind without a preset of its
// own takes BasicBall. The first fault ends the whole merge where it stands: a bag that already
// holds a key of its preset (that ball is left unchanged), or a missing list, level, items
// record or spawner. Balls merged before keep their keys. Returns whether every ball was merged;
// callers treat an incomplete merge as silent.
bool MergeBallPresets(GameDataModel& model, const GameObjectProperties& presets);

}  // namespace huefall
