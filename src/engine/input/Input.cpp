/*
 * Answers static input queries by looking up the current engine's input system on each call and
 * forwarding to it, so no state is kept here. When that lookup gives null, the queries return
 * zero, false or an empty value, except the one for a single touch, which throws.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

InputSystem* Input::System() { return Engine::HasCurrent() ? Engine::Current().GetSystem<InputSystem>() : nullptr; }

int Input::touchCount() {
    InputSystem* s = System();
    return s ? s->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* s = System();
    if (!s) throw std::out_of_range("Touch " + std::to_string(index) + " does not exist: the engine has no input.");
    return s->GetTouch(index);
}

Vector3 Input::mousePosition() {
    InputSystem* s = System();
    return s ? Vector3(s->pointerPosition()) : Vector3();
}

// Any button but 0 reads as up, whatever the pointer is doing.
bool Input::GetMouseButton(int button) {
    InputSystem* s = System();
    return button == 0 && s && s->pointerHeld();
}

bool Input::GetMouseButtonDown(int button) {
    InputSystem* s = System();
    return button == 0 && s && s->pointerPressedThisFrame();
}

// A cancelled touch counts as a release too, so code waiting for the button to come up also sees
// that ending.
bool Input::GetMouseButtonUp(int button) {
    InputSystem* s = System();
    return button == 0 && s && s->pointerReleasedThisFrame();
}

bool Input::anyKey() {
    InputSystem* s = System();
    return s && s->anyKey();
}

bool Input::anyKeyDown() {
    InputSystem* s = System();
    return s && s->anyKeyDown();
}

bool Input::GetKey(const std::string& key) {
    InputSystem* s = System();
    return s && s->GetKey(key);
}

bool Input::GetKeyDown(const std::string& key) {
    InputSystem* s = System();
    return s && s->GetKeyDown(key);
}

bool Input::GetKeyUp(const std::string& key) {
    InputSystem* s = System();
    return s && s->GetKeyUp(key);
}

Vector2 Input::mouseScrollDelta() {
    InputSystem* s = System();
    return s ? s->mouseScrollDelta() : Vector2();
}

std::string Input::inputString() {
    InputSystem* s = System();
    return s ? s->inputString() : std::string();
}

// Needs a touch, so a pointer that only hovers gives false. In the frame of the release the touch
// still exists and is tested at its last position.
bool Input::IsPointerOverUI() {
    InputSystem* s = System();
    if (!s || s->touchCount() == 0) return false;
    // A non-null input system implies a current engine, so Current needs no check of its own here.
    EventSystem* events = Engine::Current().GetSystem<EventSystem>();
    return events && events->IsOverUI(Engine::Current(), s->GetTouch(0).position);
}

}  // namespace engine
