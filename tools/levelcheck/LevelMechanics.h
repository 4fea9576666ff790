#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace huefall {

class Level;

// The mechanics a level's layout and spawners put in play, by name, in a fixed order: "filter"
// (a still colour filter), "moving filter", "pipe", "gear", "coloured gear", "moving bar",
// "background bar", "two spawners", and "line budget" on the levels that count lines.
std::vector<std::string> LevelMechanics(const Level& level, int32_t episodeIndex, int32_t levelIndex);

}  // namespace huefall
