#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace huefall::server {

// What the game's level catalogue allows, for checking what players send: how many episodes and
// levels there are, and the most red balls one won level can take in.
struct GameBounds {
    int episodes = 0;
    int mostLevelsInEpisode = 0;
    int levels = 0;
    int mostRedBallsInLevel = 0;
    // [n]: the most red balls any n won levels can take in together (the n fullest levels).
    std::vector<std::int64_t> redBallsInLevels{0};

    // The most red balls an install with `levelsWon` won levels can have collected.
    std::int64_t RedBallsWithin(std::int64_t levelsWon) const;

    // Reads the catalogue (DefaultGameState.json); throws std::runtime_error with a sentence.
    static GameBounds FromCatalogue(const std::filesystem::path& file);
};

}  // namespace huefall::server
