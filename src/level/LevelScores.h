#pragma once
#include <cstdint>

namespace huefall {

struct GameDataModel;

// The score the game posts after a won level: how many levels of the catalogue the player has
// won (each counted once, by its won marker).
struct LevelScores {
    static std::int64_t LevelsWon(const GameDataModel& catalogue);
    static void PostAfterWin(const GameDataModel& catalogue);
};

}  // namespace huefall
