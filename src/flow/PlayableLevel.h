#pragma once
#include <cstdint>
#include <memory>

#include "data/GameDataModel.h"
#include "data/Level.h"

namespace huefall {

// Levels the game can offer: ones whose layout has been authored. A level without one would
// open on an empty field.
class PlayableLevel {
public:
    PlayableLevel() = delete;

    static bool HasLayout(const Level& level);
    // The level at those positions of the catalogue, or null when there is none.
    static std::shared_ptr<Level> Find(const GameDataModel& catalogue, int32_t episode, int32_t level);
    static bool IsPlayable(const GameDataModel& catalogue, int32_t episode, int32_t level);
};

}  // namespace huefall
