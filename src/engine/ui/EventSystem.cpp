/*
 * Turns the first touch, typed keys and the scroll wheel into calls on the controls, once per
 * BeforeUpdate. Press finds the control under the pointer and keeps it in pressed_; drags and the
 * release go to that control wherever the pointer is by then, unless a scroll view takes the drag
 * over. focused_ holds the input field that gets the typing, and a press elsewhere ends its edit.
 * Calls into controls go through Safely, so an exception in one is logged and the remaining steps
 * still run.
 */
#include "engine/ui/EventSystem.h"

#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {
namespace {
// A listener's failure is reported and does not stop the frame.
template <class F>
void Safely(const Selectable& target, const char* what, F&& call) {
    // Only exceptions derived from std::exception are caught; others pass through to the caller.
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " on \"" + target.gameObject().name + "\" failed: " + e.what());
    }
}
}  // namespace

Graphic* EventSystem::RaycastTop(const Engine& engine, Vector2 screen) const {
    const Vector2 point = CanvasScaler::ScreenToCanvas(screen);
    const auto order = UiDrawOrder::Collect(engine);
    // The list is in drawing order, so walking it backwards meets the topmost graphic first. One
    // that fails a test is passed over, and the graphic beneath it can be hit.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !CanvasGroup::AllowsRaycasts(g->gameObject()) || !g->WorldRect().Contains(point)) continue;
        // A graphic scrolled out of its view still has its full rect, so the point must also lie
        // in the visible part.
        const std::optional<Rect> clip = ScrollRect::ClipOf(g->gameObject());
        if (!clip || clip->Contains(point)) return g;
    }
    return nullptr;
}

Selectable* EventSystem::HandlerFor(Graphic* hit) {
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            // Interactable is not asked here: a locked button still takes the hit, and it does not
            // fall to a control further up.
            if (s->enabled()) return s;
        }
    }
    return nullptr;
}

void EventSystem::Focus(InputField* field) {
    InputField* before = focused_.Get();
    // The new focus is stored before the old field is told, so code run by the ending edit already
    // sees it.
    focused_ = field;
    if (before && before != field) Safely(*before, "Ending the edit", [&] { before->DeactivateInputField(); });
}

void EventSystem::BeforeUpdate(Engine& engine) {
    InputSystem* input = engine.GetSystem<InputSystem>();
    if (!input) return;
    // A field can lose its focus without this class; the stale entry is dropped before any input
    // is handled.
    if (InputField* f = focused_.Get(); f && !f->isFocused()) focused_.Reset();
    if (input->touchCount() > 0) {
        const Touch& t = input->GetTouch(0);
        switch (t.phase) {
            case TouchPhase::Began: Press(engine, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Comes before the drag call, so the movement that crosses the threshold already
                // reaches the scroll view.
                HandOverDrag(CanvasScaler::ScreenToCanvas(t.position));
                if (Selectable* s = pressed_.Get(); s && s->isActiveAndEnabled()) {
                    Safely(*s, "Dragging", [&] { s->OnDrag(CanvasScaler::ScreenToCanvas(t.position)); });
                }
                break;
            case TouchPhase::Ended: Release(engine, t.position, false); break;
            case TouchPhase::Canceled: Release(engine, t.position, true); break;
        }
    }
    // Typing follows the touch, so text arriving in the frame of a press elsewhere does not go to
    // the field just left.
    Type(*input);
    if (input->mouseScrollDelta() != Vector2{}) Scroll(engine, *input);
}

// A drag that leaves a control inside a scroll view goes on as the view's: the control is let
// go without a click and the view takes the drag from where it began.
void EventSystem::HandOverDrag(Vector2 canvasPoint) {
    Selectable* s = pressed_.Get();
    // Once the view itself is pressed_, the cast ends the method here, so a drag is handed over
    // only once.
    if (!s || dynamic_cast<ScrollRect*>(s) || Vector2::Distance(canvasPoint, pressedAt_) <= ScrollRect::kDragThreshold) return;
    ScrollRect* view = ScrollRect::Around(&s->gameObject());
    if (!view || !view->isActiveAndEnabled() || !view->IsInteractable()) return;
    Safely(*s, "Releasing", [&] { s->OnPointerUp(); });
    pressed_ = view;
    Safely(*view, "Pressing", [&] { view->OnPointerDown(pressedAt_); });
}

void EventSystem::Scroll(Engine& engine, const InputSystem& input) {
    // The wheel needs a raycast target under the pointer; over an empty spot nothing scrolls.
    Graphic* hit = RaycastTop(engine, input.pointerPosition());
    ScrollRect* view = hit ? ScrollRect::Around(&hit->gameObject()) : nullptr;
    if (view && view->isActiveAndEnabled()) Safely(*view, "Scrolling", [&] { view->OnScroll(input.mouseScrollDelta()); });
}

void EventSystem::Press(Engine& engine, Vector2 screen) {
    Selectable* target = HandlerFor(RaycastTop(engine, screen));
    // Pressing the focused field again keeps its edit open. Otherwise the old edit ends before the
    // new target hears of the press.
    if (InputField* f = focused_.Get(); f && f != target) {
        focused_.Reset();
        Safely(*f, "Ending the edit", [&] { f->DeactivateInputField(); });
    }
    pressed_ = target;
    pressedAt_ = CanvasScaler::ScreenToCanvas(screen);
    if (target) Safely(*target, "Pressing", [&] { target->OnPointerDown(CanvasScaler::ScreenToCanvas(screen)); });
}

void EventSystem::Release(Engine& engine, Vector2 screen, bool canceled) {
    Selectable* target = pressed_.Get();
    // Cleared before the calls below, so no press is left over whatever they do.
    pressed_.Reset();
    if (!target) return;
    // Sent for a canceled touch or a release elsewhere too, so each control gets its pointer up;
    // only the click depends on where the touch ended.
    Safely(*target, "Releasing", [&] { target->OnPointerUp(); });
    if (canceled || HandlerFor(RaycastTop(engine, screen)) != target) return;
    // Asked after OnPointerUp, which may have changed whether the control can be clicked.
    if (target->isActiveAndEnabled() && target->IsInteractable()) Safely(*target, "The click", [&] { target->OnPointerClick(); });
}

void EventSystem::Type(const InputSystem& input) {
    InputField* f = focused_.Get();
    if (!f || !f->isFocused()) return;
    Safely(*f, "Typing", [&] {
        // Text goes in before the keys are looked at, so Backspace or Return in the same frame
        // acts on the text including it.
        if (!input.inputString().empty()) f->Append(input.inputString());
        if (input.GetKeyDown(KeyCode::Backspace)) f->Backspace();
        if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
            focused_.Reset();
            f->DeactivateInputField();
        }
    });
}

}  // namespace engine
