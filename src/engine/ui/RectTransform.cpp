/*
 * Works out where a user-interface object lies by recursing up through its parents on each call;
 * no result is cached, so a changed anchor or scale shows at the next query. A Frame pairs the
 * rect around the object's pivot with the scale and offset that carry it to the canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

RectTransform::Frame RectTransform::ParentFrame(const GameObject& object) {
    const GameObject* parent = object.parent();
    // A parent without a RectTransform ends the chain: the object is then laid out against the
    // whole canvas, whatever rects lie higher up.
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (parentRect) return parentRect->ComputeFrame();
    Vector2 canvas = CanvasScaler::canvasSize();
    return Frame{Rect{0, 0, canvas.x, canvas.y}, {1, 1}, {}};
}

Vector2 RectTransform::size() const { return ComputeFrame().local.size(); }

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Frame parent = ParentFrame(gameObject());
    const GameObject* up = gameObject().parent();
    const bool topCanvas = gameObject().GetComponent<Canvas>() && !(up && up->GetComponent<RectTransform>());
    if (topCanvas) return parent;

    const Rect& p = parent.local;
    // With anchors 0 and 1 on an axis, a parent 400 wide and sizeDelta -20, the width is 380; a
    // pivot of 0.5 then lies 200 from the parent's left edge, plus anchoredPosition.
    const Vector2 size = Mul(anchorMax - anchorMin, p.size()) + sizeDelta;
    const Vector2 pivotInParent = p.min() + Mul(Lerp(anchorMin, anchorMax, pivot), p.size()) + anchoredPosition;
    const Vector3 s = transform().localScale;
    Frame f;
    f.local = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    f.scale = Mul(parent.scale, {s.x, s.y});
    f.offset = Mul(parent.scale, pivotInParent) + parent.offset;
    return f;
}

Rect RectTransform::WorldRect() const {
    const Frame f = ComputeFrame();
    const Vector2 a = Mul(f.scale, f.local.min()) + f.offset;
    const Vector2 b = Mul(f.scale, f.local.min() + f.local.size()) + f.offset;
    // A negative scale swaps the corners; taking the min and max keeps the width and height from
    // going negative.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return Rect{x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

}  // namespace engine
