#pragma once
#include "engine/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Base of what a canvas draws. A graphic that is a raycast target takes the pointer where it is
// drawn and hides what lies below it from the pointer, whatever its alpha.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Awake() override;
    RectTransform& rectTransform() const;
    Rect WorldRect() const;  // reference pixels on the canvas
    // The colour as drawn: the alpha is multiplied by the canvas groups above.
    Color DisplayColor() const;
};

}  // namespace engine
