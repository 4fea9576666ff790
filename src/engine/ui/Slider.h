#pragma once
#include "engine/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between minValue and maxValue, set by pressing or dragging along the slider's rect
// from left (min) to right (max). The fill rect stretches to the value and the handle sits on it.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded for whole numbers); tells the listeners when it changes
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void Start() override;
    void OnPointerDown(Vector2 canvasPoint) override;
    void OnDrag(Vector2 canvasPoint) override;

private:
    float Constrain(float v) const;
    void SetFromPointer(Vector2 canvasPoint);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine
