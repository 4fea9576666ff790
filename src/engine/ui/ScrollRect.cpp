/*
 * Moves a content rect within a view and finds the views that hold or clip an object. A press
 * records the pointer and the content's position, and each drag is measured from that pair, while
 * the wheel adds to the current position. Start, drag and wheel all end in MoveContentTo, which
 * places the content first and then pulls it back to its ends. ClipOf and Around walk up the
 * parents and pass over disabled views.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {
std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet give a zero width or height, and such a rect contains no point.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// How far the content must move along one axis to keep the view covered: content longer than
// the view keeps both ends outside it; shorter content sits at the start (`fromTop`: the top).
float Correction(float viewMin, float viewMax, float contentMin, float contentMax, bool fromTop) {
    if (contentMax - contentMin <= viewMax - viewMin) return fromTop ? viewMax - contentMax : viewMin - contentMin;
    // In a view from 0 to 100, content from 10 to 210 moves by -10, and content from -150 to 50
    // moves by 50.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}
}  // namespace

void ScrollRect::Start() {
    Selectable::Start();
    if (const RectTransform* c = content.Get()) MoveContentTo(c->anchoredPosition);
}

void ScrollRect::OnPointerDown(Vector2 canvasPoint) {
    Selectable::OnPointerDown(canvasPoint);
    pressedAt_ = canvasPoint;
    if (const RectTransform* c = content.Get()) contentAtPress_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(Vector2 canvasPoint) {
    if (!IsInteractable()) return;
    const Vector2 moved = canvasPoint - pressedAt_;
    // Measured from the press and not from the last drag, so after an overshoot the content rests
    // at its end until the pointer has come back as far.
    MoveContentTo(contentAtPress_ + Vector2{horizontal ? moved.x : 0, vertical ? moved.y : 0});
}

// The wheel turned away from the user shows what is above (or, sideways only, to the left).
void ScrollRect::OnScroll(Vector2 notches) {
    RectTransform* c = content.Get();
    if (!c || !IsInteractable()) return;
    const Vector2 by{horizontal ? -notches.x * scrollSensitivity : 0, vertical ? -notches.y * scrollSensitivity : 0};
    // A wheel with one axis scrolls a sideways-only view along it.
    const Vector2 sideways = !vertical && horizontal && notches.x == 0 ? Vector2{notches.y * scrollSensitivity, 0} : Vector2{};
    MoveContentTo(c->anchoredPosition + by + sideways);
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    c->anchoredPosition = anchored;
    // Both rects are read after the new position is set, since the correction depends on where the
    // content now lies.
    const Rect view = RectTransform::Of(gameObject()).WorldRect();
    const Rect r = c->WorldRect();
    if (horizontal) c->anchoredPosition.x += Correction(view.xMin(), view.xMax(), r.xMin(), r.xMax(), false);
    if (vertical) c->anchoredPosition.y += Correction(view.yMin(), view.yMax(), r.yMin(), r.yMax(), true);
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.Get();
    if (!c) return {};
    const Rect view = RectTransform::Of(const_cast<GameObject&>(gameObject())).WorldRect();
    const Rect r = c->WorldRect();
    const float spareX = r.width - view.width, spareY = r.height - view.height;
    // Content 300 high in a view 100 high has 200 to spare; with its top 50 above the view's top,
    // y is 0.25. Content no longer than the view gives 0.
    return {spareX > 0 ? (view.xMin() - r.xMin()) / spareX : 0, spareY > 0 ? (r.yMax() - view.yMax()) / spareY : 0};
}

std::optional<Rect> ScrollRect::ClipOf(const GameObject& object) {
    std::optional<Rect> clip;
    // Starts at the parent, so a view does not clip graphics on its own object; Around, in
    // contrast, starts at the object itself.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        for (const ScrollRect* view : o->GetComponents<ScrollRect>()) {
            if (!view->enabled()) continue;
            const Rect r = RectTransform::Of(const_cast<GameObject&>(*o)).WorldRect();
            clip = clip ? Overlap(*clip, r) : r;
        }
    }
    return clip;
}

ScrollRect* ScrollRect::Around(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (ScrollRect* view : o->GetComponents<ScrollRect>()) {
            if (view->enabled()) return view;
        }
    }
    return nullptr;
}

}  // namespace engine
