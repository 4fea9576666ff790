#pragma once
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch: a click flips it. The check mark graphic is enabled while it is on.
class Toggle : public Selectable {
public:
    Handle<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);  // tells the listeners when it changes
    void SetIsOnWithoutNotify(bool value);

    void Start() override;
    void OnPointerClick() override;

private:
    void ShowCheckMark();
    bool isOn_ = true;
};

}  // namespace engine
