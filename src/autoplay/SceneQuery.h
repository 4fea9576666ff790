#pragma once
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace huefall {

// Finding and pressing things on a screen the way a player would see them.
class SceneQuery {
public:
    SceneQuery() = delete;

    // The first active object named `name` at or below `root`, depth first; null if none.
    static engine::GameObject* FindBelow(engine::GameObject* root, const std::string& name);
    // FindBelow from the root object named `rootName` of the engine's scenes.
    static engine::GameObject* FindIn(engine::Engine& engine, const std::string& rootName, const std::string& name);
    // Calls the onClick of an active, interactable button, as a click would; false when the object
    // is no such button.
    static bool Press(engine::GameObject* object);
    static bool Showing(engine::GameObject* object);
};

}  // namespace huefall
