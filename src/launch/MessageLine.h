#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace huefall {

// A line of text across the top of the window, over every scene, for something the player must
// know now (progress that could not be saved). Showing another text replaces the first.
class MessageLine {
public:
    static constexpr const char* kObjectName = "MessageLine";

    static void Show(engine::Engine& engine, const std::string& text);
    // The text on show, empty when there is none.
    static std::string Showing(engine::Engine& engine);
};

}  // namespace huefall
