#pragma once
#include "engine/Vector.h"

namespace engine {

// User-interface sizes are reference pixels of a 480 x 800 screen. The canvas matches the
// window's height: one reference pixel is height / 800 window pixels in both directions, and the
// canvas is as wide as the window allows (480 at aspect 0.6, wider in a wider window). Both
// use the bottom-left origin, like screen points.
class CanvasScaler {
public:
    static constexpr float kReferenceWidth = 480;
    static constexpr float kReferenceHeight = 800;

    static float scaleFactor();   // window pixels per reference pixel
    static Vector2 canvasSize();  // in reference pixels
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);
};

}  // namespace engine
