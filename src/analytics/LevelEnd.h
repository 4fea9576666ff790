#pragma once
#include <cstdint>
#include <string>

namespace huefall {

// How a level ended, reported once per play so the operator sees per level how much time was
// left, how many lines and boosters it took and what it paid. Episode and level count from 0
// here, as everywhere in the game; the report counts them from 1.
struct LevelEnd {
    int32_t episode = 0;
    int32_t level = 0;
    std::string outcome;  // "won", "lostOnTime", "lostOnTarget" or "quit"
    int32_t secondsLeft = 0;
    int32_t stars = 0;
    int32_t linesUsed = 0;
    int32_t boostersUsed = 0;
    int32_t goldEarned = 0;
};

}  // namespace huefall
