#pragma once
#include "engine/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions are screen pixels with the origin at the
// bottom-left corner of the window and y growing upwards; the front end flips its own y.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame; zero in the frame the touch began
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
