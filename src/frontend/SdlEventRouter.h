#pragma once
#include <SDL.h>

#include <functional>
#include <optional>

#include "frontend/WindowFrame.h"

namespace engine {
class Engine;
}

namespace huefall {

// Turns SDL's events into the engine's. The left mouse button is the one finger: press, drag
// (moves only while it is held, as a finger has no hover) and release become pointer events
// in the game's frame (WindowFrame: letterboxed, high-density pixels), y flipped to the engine's
// bottom-left origin. Keys and typed text go to the input system by SDL's lower-case key names;
// F11 also switches full screen through its hook. A size change sets the screen to the frame's
// size; minimising the window pauses the application and restoring it resumes; closing it asks
// to quit.
class SdlEventRouter {
public:
    explicit SdlEventRouter(engine::Engine& engine) : engine_(engine) {}

    // Returns false when the event asks the application to quit.
    bool Handle(const SDL_Event& event);

    bool minimised() const { return minimised_; }
    const WindowFrame& frame() const { return frame_; }
    // The window's drawable size in pixels for a size in points; without it they are the same.
    void SetDrawableSize(std::function<SDL_Point(int windowWidth, int windowHeight)> drawable) { drawable_ = std::move(drawable); }
    void SetFullScreenToggle(std::function<void()> toggle) { toggleFullScreen_ = std::move(toggle); }
    // Places the frame in a window of this many points and tells the engine its size.
    void Resize(int windowWidth, int windowHeight);
    // While a replay plays, the live pointer and keys are left out so the replay stays exact.
    void SetUserInputEnabled(bool enabled);

private:
    bool HandleWindow(const SDL_WindowEvent& window);
    void ResizeTo(const SDL_WindowEvent& window);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    engine::Vector2 ToScreen(int x, int y) const;
    void HandleKeys(const SDL_Event& event);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void SetMinimised(bool minimised);

    engine::Engine& engine_;
    WindowFrame frame_;
    bool sized_ = false;  // until a size is known, window points are the engine's screen pixels
    std::function<SDL_Point(int, int)> drawable_;
    std::function<void()> toggleFullScreen_;
    bool minimised_ = false;
    bool held_ = false;
    std::optional<SDL_FingerID> finger_;  // the finger that draws; a second one is not a second pointer
    SDL_Point windowSize_{0, 0};
    bool userInput_ = true;
};

}  // namespace huefall
