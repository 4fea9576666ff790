#pragma once
#include <functional>
#include <optional>
#include <string>

#include "replay/LevelId.h"

namespace engine {
class Engine;
}

namespace huefall {

struct GameDataModel;

// The game's level screen for the front ends, opened straight from the command line: the
// game's scenes and long-lived objects, the player's records (stored, else packed), the
// language's font, then "GamePlayScreen" with the level chosen.
class LevelScreen {
public:
    // A sentence when the level cannot be opened.
    static std::optional<std::string> Open(engine::Engine& engine, LevelId level);
    // The same, with `adjust` changing the loaded catalogue before the level is looked up (a
    // shared level takes its slot's place).
    static std::optional<std::string> OpenWith(engine::Engine& engine, LevelId level,
                                               const std::function<void(GameDataModel&)>& adjust);
    // "0:3 won with 112.5 s left, 2 stars" or "0:3 lost" once the level's win or loss panel shows.
    static std::optional<std::string> Outcome(engine::Engine& engine);
    // Whether the level's win panel shows.
    static bool Won(engine::Engine& engine);
};

}  // namespace huefall
