// The harness's verbs for touches and the user interface.
#include <stdexcept>

#include "engine/EngineHarness.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Throws instead of returning null, so the verbs below use the result unchecked.
InputSystem& EngineHarness::input() const {
    InputSystem* s = engine_->GetSystem<InputSystem>();
    if (!s) throw std::logic_error("This engine has no input system.");
    return *s;
}

// The event is handed over before Step, so that step runs with the touch already delivered; move
// and up keep the same order.
void EngineHarness::TouchDownScreen(Vector2 screen) {
    input().PointerDown(screen);
    Step();
}

void EngineHarness::TouchMoveScreen(Vector2 screen) {
    input().PointerMove(screen);
    Step();
}

void EngineHarness::TouchUpScreen(Vector2 screen) {
    input().PointerUp(screen);
    Step();
}

Vector2 EngineHarness::WorldToScreen(Vector2 world) const {
    engine_->MakeCurrent();
    const Camera* camera = Camera::MainOf(*engine_);
    if (!camera) throw std::runtime_error("No active camera to turn world points into screen points.");
    return camera->WorldToScreenPoint(world).xy();
}

void EngineHarness::TouchDownWorld(Vector2 world) { TouchDownScreen(WorldToScreen(world)); }
void EngineHarness::TouchMoveWorld(Vector2 world) { TouchMoveScreen(WorldToScreen(world)); }
void EngineHarness::TouchUpWorld(Vector2 world) { TouchUpScreen(WorldToScreen(world)); }

// Down and up both go in before stepping, so no step separates press from release. Converting the
// point once gives both the same screen position.
void EngineHarness::Tap(Vector2 world) {
    const Vector2 screen = WorldToScreen(world);
    input().PointerDown(screen);
    input().PointerUp(screen);
    Step(2);
}

// Invokes onClick directly, with no pointer event and no Step, so it checks by itself that the
// button is enabled and interactable.
void EngineHarness::PressButton(const std::string& path) {
    GameObject* o = Find(path);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled()) throw std::runtime_error("No active button at \"" + path + "\".");
    if (!button->IsInteractable()) throw std::runtime_error("The button \"" + path + "\" is not interactable.");
    engine_->MakeCurrent();
    button->onClick.Invoke();
}

// Sends a press and release through the input system at the centre of the button's rectangle,
// taken from canvas to screen coordinates. It checks only that a Button exists, not whether it is
// enabled or interactable.
void EngineHarness::ClickUi(const std::string& path) {
    GameObject* o = Find(path);
    if (!o || !o->GetComponent<Button>()) throw std::runtime_error("No active button at \"" + path + "\".");
    engine_->MakeCurrent();
    const Vector2 screen = CanvasScaler::CanvasToScreen(RectTransform::Of(*o).WorldRect().center());
    input().PointerDown(screen);
    input().PointerUp(screen);
    Step(2);
}

}  // namespace engine
