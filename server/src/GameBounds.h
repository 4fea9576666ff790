#pragma once
#include <filesystem>
#include <string>

namespace huefall::server {

// What the game's level catalogue allows, for checking what players send: how many episodes and
// levels there are, and the most red balls one won level can take in.
struct GameBounds {
    int episodes = 0;
    int mostLevelsInEpisode = 0;
    int levels = 0;
    int mostRedBallsInLevel = 0;

    // Reads the catalogue (DefaultGameState.json); throws std::runtime_error with a sentence.
    static GameBounds FromCatalogue(const std::filesystem::path& file);
};

}  // namespace huefall::server
