#pragma once
#include <SDL.h>

namespace engine {
class Engine;
}

namespace huefall {

// Turns SDL's events into the engine's. The left mouse button is the one finger: press, drag
// (moves only while it is held, as a finger has no hover) and release become pointer events
// with y flipped to the engine's bottom-left origin. Keys and typed text go to the input
// system by SDL's lower-case key names. A size change sets the screen size; minimising the
// window pauses the application and restoring it resumes; closing it asks to quit.
class SdlEventRouter {
public:
    explicit SdlEventRouter(engine::Engine& engine) : engine_(engine) {}

    // Returns false when the event asks the application to quit.
    bool Handle(const SDL_Event& event);

    bool minimised() const { return minimised_; }
    // While a replay plays, the live pointer and keys are left out so the replay stays exact.
    void SetUserInputEnabled(bool enabled);

private:
    bool HandleWindow(const SDL_WindowEvent& window);
    void HandleMouse(const SDL_Event& event);
    void HandleKeys(const SDL_Event& event);
    void SetMinimised(bool minimised);

    engine::Engine& engine_;
    bool minimised_ = false;
    bool held_ = false;
    bool userInput_ = true;
};

}  // namespace huefall
