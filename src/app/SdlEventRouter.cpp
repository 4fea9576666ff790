/*
 * Sorts each SDL event into window, mouse or key handling and passes it on to the engine's input
 * system, which is looked up anew each time and may be absent. held_ tells whether a press was
 * passed on and has not ended, so moves and releases without one are dropped. userInput_ gates
 * mouse and keys but not window events. The window handler's false travels back through Handle as
 * the request to quit.
 */
#include "app/SdlEventRouter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

namespace huefall {
namespace {

engine::InputSystem* InputOf(engine::Engine& engine) { return engine.GetSystem<engine::InputSystem>(); }

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast to unsigned char matters: tolower is undefined for negative values, and key names
    // are UTF-8. "Left Shift" becomes "left shift".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

bool SdlEventRouter::Handle(const SDL_Event& event) {
    engine_.MakeCurrent();
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: HandleKeys(event); break;
        default: break;
    }
    return true;
}

bool SdlEventRouter::HandleWindow(const SDL_WindowEvent& window) {
    engine::InputSystem* input = InputOf(engine_);
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE: return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // An empty size is ignored, so the last usable height stays in place for the y flip.
            if (input && window.data1 > 0 && window.data2 > 0) input->SetScreenSize(window.data1, window.data2);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger that leaves with the focus is a cancelled touch, not a release somewhere.
            if (held_ && input) input->Cancel();
            held_ = false;
            break;
        default: break;
    }
    return true;
}

void SdlEventRouter::SetMinimised(bool minimised) {
    // One change of the window can bring several events, such as shown and restored; the engine
    // hears only of real changes.
    if (minimised == minimised_) return;
    minimised_ = minimised;
    engine_.SendApplicationPause(minimised);
}

void SdlEventRouter::HandleMouse(const SDL_Event& event) {
    engine::InputSystem* input = InputOf(engine_);
    if (!input || !userInput_) return;
    auto at = [input](int x, int y) {
        // In a window 600 high, SDL's y of 50 becomes 550.
        return engine::Vector2{static_cast<float>(x), static_cast<float>(input->screenHeight() - y)};
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        held_ = true;
        input->PointerDown(at(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && held_) {
        held_ = false;
        input->PointerUp(at(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && held_) {
        input->PointerMove(at(event.motion.x, event.motion.y));
    }
}

void SdlEventRouter::HandleKeys(const SDL_Event& event) {
    engine::InputSystem* input = InputOf(engine_);
    if (!input || !userInput_) return;
    // A key kept down gives one KeyDown; its repeats still arrive as typed text.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) input->KeyDown(KeyName(event.key.keysym.sym));
    if (event.type == SDL_KEYUP) input->KeyUp(KeyName(event.key.keysym.sym));
    if (event.type == SDL_TEXTINPUT) input->TextInput(event.text.text);
}

void SdlEventRouter::SetUserInputEnabled(bool enabled) {
    if (!enabled && held_) {
        // The release will not be passed on while input is off, so the open press has to end here.
        if (engine::InputSystem* input = InputOf(engine_)) input->Cancel();
    }
    if (!enabled) held_ = false;
    userInput_ = enabled;
}

}  // namespace huefall
