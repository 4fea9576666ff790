#pragma once
#include <string>

#include "engine/Engine.h"

namespace engine {

// Scenes by name on the current engine; a load takes effect at the end of the frame.
class SceneManager {
public:
    static void RegisterScene(const std::string& name, Engine::SceneBuilder builder) {
        Engine::Current().RegisterScene(name, std::move(builder));
    }
    static void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
    static const Scene& GetActiveScene() { return Engine::Current().GetActiveScene(); }
};

}  // namespace engine
