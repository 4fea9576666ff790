#pragma once
#include "engine/render/Color.h"

namespace engine {

// The tints a control lays over its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
