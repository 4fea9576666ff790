#pragma once
#include <cstdint>

namespace huefall {

struct GameDataModel;

// The scores the game posts after a won level: how many levels of the catalogue the player has
// won (each counted once, by its won marker), and the red balls collected (the most each won
// level was won with, summed; a data dir from before the count has 0 for its earlier wins).
struct LevelScores {
    static std::int64_t LevelsWon(const GameDataModel& catalogue);
    static std::int64_t RedBalls(const GameDataModel& catalogue);
    // Both boards, the levels first: the server holds the red balls to what the won levels take in.
    static void PostAfterWin(const GameDataModel& catalogue);
};

}  // namespace huefall
