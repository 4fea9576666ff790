#pragma once
#include <optional>

#include "engine/Handle.h"
#include "engine/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

// A view onto content larger than itself: the content (a child's rect) follows a drag and the
// mouse wheel along the allowed axes and stops at its ends; what lies outside the view's own rect
// is neither drawn nor hit. A drag that starts on a control inside the view becomes the view's
// once it has gone further than a tap would (the event system hands it over).
class ScrollRect : public Selectable {
public:
    static constexpr float kDragThreshold = 10;  // reference pixels a tap may wander

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  // reference pixels a wheel notch moves the content

    void Start() override;  // the content starts inside its ends
    void OnPointerDown(Vector2 canvasPoint) override;
    void OnDrag(Vector2 canvasPoint) override;
    void OnScroll(Vector2 notches);
    // The content's offset along each axis: 0 at its start (top or left), 1 at its end.
    Vector2 normalizedPosition() const;

    // The part of the canvas an object may show in: its views' rects, overlapped; nullopt when
    // no view holds it.
    static std::optional<Rect> ClipOf(const GameObject& object);
    // The first enabled view on the object or above it.
    static ScrollRect* Around(GameObject* object);

private:
    void MoveContentTo(Vector2 anchored);
    Vector2 pressedAt_;
    Vector2 contentAtPress_;
};

}  // namespace engine
