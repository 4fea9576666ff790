#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture filling its rect (a panel is an object with an Image). A Filled image shows only
// fillAmount of itself: from the left (Horizontal), from the bottom (Vertical) or clockwise
// from the top (Radial360).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // empty: a plain rectangle of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

private:
    float fillAmount_ = 1;
};

}  // namespace engine
