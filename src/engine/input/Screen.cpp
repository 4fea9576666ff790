/*
 * Reads and sets the window size held by the current engine's input system; without one, reads
 * give the reference size.
 */
#include "engine/input/Screen.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

int Screen::width() {
    InputSystem* s = Input::System();
    return s ? s->screenWidth() : InputSystem::kReferenceWidth;
}

int Screen::height() {
    InputSystem* s = Input::System();
    return s ? s->screenHeight() : InputSystem::kReferenceHeight;
}

void Screen::SetResolution(int width, int height) {
    InputSystem* s = Input::System();
    // Setting throws instead of falling back, because there is nowhere to keep the size.
    if (!s) throw std::logic_error("The screen size cannot be set: the engine has no input system.");
    s->SetScreenSize(width, height);
}

}  // namespace engine
