#include "frontend/SdlEventRouter.h"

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
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event.tfinger); break;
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
        case SDL_WINDOWEVENT_SIZE_CHANGED: ResizeTo(window); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger that leaves with the focus is a cancelled touch, not a release somewhere.
            if ((held_ || finger_) && input) input->Cancel();
            held_ = false;
            finger_.reset();
            break;
        default: break;
    }
    return true;
}

// The window's size now, not the event's: a switch to full screen and back queues sizes that are
// stale by the time they are read.
void SdlEventRouter::ResizeTo(const SDL_WindowEvent& window) {
    int w = window.data1, h = window.data2;
    if (SDL_Window* shown = SDL_GetWindowFromID(window.windowID)) SDL_GetWindowSize(shown, &w, &h);
    Resize(w, h);
}

void SdlEventRouter::Resize(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    const SDL_Point pixels = drawable_ ? drawable_(windowWidth, windowHeight) : SDL_Point{windowWidth, windowHeight};
    sized_ = true;
    windowSize_ = {windowWidth, windowHeight};
    frame_ = WindowFrame(windowWidth, windowHeight, pixels.x > 0 ? pixels.x : windowWidth, pixels.y > 0 ? pixels.y : windowHeight);
    if (engine::InputSystem* input = InputOf(engine_)) input->SetScreenSize(frame_.frame().w, frame_.frame().h);
}

void SdlEventRouter::SetMinimised(bool minimised) {
    if (minimised == minimised_) return;
    minimised_ = minimised;
    engine_.SendApplicationPause(minimised);
}

engine::Vector2 SdlEventRouter::ToScreen(int x, int y) const {
    if (sized_) return frame_.ToScreen(x, y);
    const engine::InputSystem* input = InputOf(engine_);
    return engine::Vector2{static_cast<float>(x), static_cast<float>((input ? input->screenHeight() : 0) - y)};
}

void SdlEventRouter::HandleMouse(const SDL_Event& event) {
    engine::InputSystem* input = InputOf(engine_);
    if (!input || !userInput_) return;
    // SDL copies each touch as a mouse event too; the touch itself is handled as a finger.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        held_ = true;
        input->PointerDown(ToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && held_) {
        held_ = false;
        input->PointerUp(ToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && held_) {
        input->PointerMove(ToScreen(event.motion.x, event.motion.y));
    }
}

// A finger on a touch screen or a pen draws as the mouse does; its place comes as fractions of
// the window. Only the first finger down is followed until it lifts.
void SdlEventRouter::HandleFinger(const SDL_TouchFingerEvent& finger) {
    engine::InputSystem* input = InputOf(engine_);
    if (!input || !userInput_) return;
    if (finger_ ? *finger_ != finger.fingerId : finger.type != SDL_FINGERDOWN) return;
    const int width = windowSize_.x > 0 ? windowSize_.x : input->screenWidth();
    const int height = windowSize_.y > 0 ? windowSize_.y : input->screenHeight();
    const engine::Vector2 at = ToScreen(static_cast<int>(finger.x * static_cast<float>(width)),
                                        static_cast<int>(finger.y * static_cast<float>(height)));
    if (finger.type == SDL_FINGERDOWN) {
        finger_ = finger.fingerId;
        input->PointerDown(at);
    } else if (finger.type == SDL_FINGERUP) {
        finger_.reset();
        input->PointerUp(at);
    } else {
        input->PointerMove(at);
    }
}

// The wheel scrolls what is under the pointer, so the pointer goes there first (a move without a
// touch only moves the pointer).
void SdlEventRouter::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    engine::InputSystem* input = InputOf(engine_);
    if (!input || !userInput_) return;
    if (!held_) input->PointerMove(sized_ ? frame_.ToScreen(wheel.mouseX, wheel.mouseY)
                                          : engine::Vector2{static_cast<float>(wheel.mouseX),
                                                            static_cast<float>(input->screenHeight() - wheel.mouseY)});
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    input->Wheel({wheel.preciseX * flip, wheel.preciseY * flip});
}

void SdlEventRouter::HandleKeys(const SDL_Event& event) {
    // Full screen is the window's business and stays at hand during a replay.
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11 && toggleFullScreen_) {
        toggleFullScreen_();
    }
    engine::InputSystem* input = InputOf(engine_);
    if (!input || !userInput_) return;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) input->KeyDown(KeyName(event.key.keysym.sym));
    if (event.type == SDL_KEYUP) input->KeyUp(KeyName(event.key.keysym.sym));
    if (event.type == SDL_TEXTINPUT) input->TextInput(event.text.text);
}

void SdlEventRouter::SetUserInputEnabled(bool enabled) {
    if (!enabled && (held_ || finger_)) {
        if (engine::InputSystem* input = InputOf(engine_)) input->Cancel();
    }
    if (!enabled) {
        held_ = false;
        finger_.reset();
    }
    userInput_ = enabled;
}

}  // namespace huefall
