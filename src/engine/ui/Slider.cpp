/*
 * Keeps a slider's value within its bounds and mirrors it in the anchors of the fill and handle. A
 * pointer position becomes a fraction of the slider's width, then a value passed to SetValue, so
 * it is constrained and announced like one set by code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The bounds may be given in reverse: with minValue 10 and maxValue 0, a value of 12 becomes
    // 10, which normalizedValue puts at the left end.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compared after constraining, so with whole numbers a move from 3.1 to 3.4 calls no listener.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::Start() {
    Selectable::Start();
    UpdateVisuals();
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
    if (!IsInteractable()) return;
    const Rect r = RectTransform::Of(gameObject()).WorldRect();
    if (r.width > 0) SetNormalizedValue((canvasPoint.x - r.x) / r.width);
}

void Slider::OnPointerDown(Vector2 canvasPoint) {
    Selectable::OnPointerDown(canvasPoint);
    SetFromPointer(canvasPoint);
}

void Slider::OnDrag(Vector2 canvasPoint) { SetFromPointer(canvasPoint); }

}  // namespace engine
