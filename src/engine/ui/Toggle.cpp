/*
 * Flips the switch on a click and keeps the check mark in step. The mark is updated before the
 * listeners run, and SetIsOn with the value already held does neither.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowCheckMark();
}

void Toggle::ShowCheckMark() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::Start() {
    Selectable::Start();
    ShowCheckMark();
}

void Toggle::OnPointerClick() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
