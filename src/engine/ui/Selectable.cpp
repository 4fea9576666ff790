/*
 * Derives a control's state and tint on demand from its own switch, the canvas groups and the
 * pressed flag. Disabled wins over pressed, so a control switched off in mid-press gets its
 * disabled colour, while the flag stays set until OnPointerUp.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

Color Selectable::tint() const {
    switch (state()) {
        case State::Normal: return colors.normalColor;
        case State::Pressed: return colors.pressedColor;
        case State::Disabled: return colors.disabledColor;
    }
    return colors.normalColor;
}

void Selectable::FindTargetGraphic() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::Awake() { FindTargetGraphic(); }
void Selectable::Start() { FindTargetGraphic(); }  // the graphic may have been added after the control

// A press on a control that is not interactable leaves the flag false, even if the control becomes
// interactable before the release.
void Selectable::OnPointerDown(Vector2 /*canvasPoint*/) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp() { pressed_ = false; }

}  // namespace engine
