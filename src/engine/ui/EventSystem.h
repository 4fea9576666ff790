#pragma once
#include "engine/EngineSystem.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {

class Graphic;
class InputField;
class InputSystem;
class Selectable;

// Routes the touch to the user interface each frame, after the input system. A press goes to
// the control owning the topmost raycast-target graphic under it (only raycast targets block);
// a release over the same control clicks it, if it is still active, enabled and interactable.
// Typed text goes to the focused input field; the wheel scrolls the view under the pointer, and
// a drag leaving a control inside a view scrolls the view instead (ScrollRect). Graphics outside
// their views are not hit.
class EventSystem : public EngineSystem {
public:
    void BeforeUpdate(Engine& engine) override;

    // The topmost raycast-target graphic at a screen point, or null.
    Graphic* RaycastTop(const Engine& engine, Vector2 screen) const;
    bool IsOverUI(const Engine& engine, Vector2 screen) const { return RaycastTop(engine, screen) != nullptr; }
    // The first enabled control on the graphic's object or above it.
    static Selectable* HandlerFor(Graphic* hit);

    Selectable* pressed() const { return pressed_.Get(); }
    InputField* focused() const { return focused_.Get(); }
    void Focus(InputField* field);  // ends the edit of the field focused before

private:
    void Press(Engine& engine, Vector2 screen);
    void Release(Engine& engine, Vector2 screen, bool canceled);
    void Type(const InputSystem& input);
    void HandOverDrag(Vector2 canvasPoint);
    void Scroll(Engine& engine, const InputSystem& input);

    Handle<Selectable> pressed_;
    Vector2 pressedAt_;  // canvas point of the press
    Handle<InputField> focused_;
};

}  // namespace engine
