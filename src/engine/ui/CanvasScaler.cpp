/*
 * Converts between window pixels and canvas units with one factor taken from the window's current
 * height.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/input/Screen.h"

namespace engine {

float CanvasScaler::scaleFactor() { return static_cast<float>(Screen::height()) / kReferenceHeight; }

// A 1200 x 1600 window has factor 2, so its canvas is 600 x 800.
Vector2 CanvasScaler::canvasSize() { return {static_cast<float>(Screen::width()) / scaleFactor(), kReferenceHeight}; }

Vector2 CanvasScaler::ScreenToCanvas(Vector2 screen) { return screen * (1 / scaleFactor()); }

Vector2 CanvasScaler::CanvasToScreen(Vector2 canvas) { return canvas * scaleFactor(); }

}  // namespace engine
