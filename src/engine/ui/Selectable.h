#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls the event system routes the pointer to. The pointer reaches a control
// through the topmost raycast-target graphic under it, on the control's object or below it.
// Points are canvas reference pixels.
class Selectable : public Behaviour {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Handle<Graphic> targetGraphic;  // tinted by state; defaults to a graphic on the same object
    ColorBlock colors;

    // Its own switch and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    State state() const;
    Color tint() const;

    void Awake() override;
    void Start() override;

    virtual void OnPointerDown(Vector2 canvasPoint);
    virtual void OnDrag(Vector2 /*canvasPoint*/) {}
    virtual void OnPointerUp();
    virtual void OnPointerClick() {}

private:
    void FindTargetGraphic();
    bool pressed_ = false;
};

}  // namespace engine
