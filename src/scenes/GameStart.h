#pragma once
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace huefall {

// Opens the game as a player starts it: the game's scenes, the start scene with its game
// manager (which then runs the start-up), and the other objects that live across scenes.
class GameStart {
public:
    // A sentence when the start scene could not be opened.
    static std::optional<std::string> Open(engine::Engine& engine);
};

}  // namespace huefall
