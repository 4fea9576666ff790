/*
 * Computes the letterbox once at construction; mapping a pointer then takes only a scale, a shift
 * and a flip.
 */
#include "frontend/WindowFrame.h"

#include <algorithm>
#include <cmath>

namespace huefall {

WindowFrame::WindowFrame(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // A size of zero or less keeps the defaults: the 480 x 800 frame at one pixel per point.
    if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return;
    pixelsPerPointX_ = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    pixelsPerPointY_ = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    // The tighter side decides: 1000 x 800 points at 2000 x 1600 pixels gives min(4.17, 2) = 2, so
    // a 960 x 1600 frame at x = 520.
    const double scale = std::min(static_cast<double>(drawableWidth) / kReferenceWidth,
                                  static_cast<double>(drawableHeight) / kReferenceHeight);
    const int w = std::clamp(static_cast<int>(std::lround(kReferenceWidth * scale)), 1, drawableWidth);
    const int h = std::clamp(static_cast<int>(std::lround(kReferenceHeight * scale)), 1, drawableHeight);
    frame_ = {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, h};
}

engine::Vector2 WindowFrame::ToScreen(int windowX, int windowY) const {
    // In that window, point (500, 100) becomes (480, 1400).
    const float x = static_cast<float>(windowX) * pixelsPerPointX_ - static_cast<float>(frame_.x);
    const float y = static_cast<float>(windowY) * pixelsPerPointY_ - static_cast<float>(frame_.y);
    return {x, static_cast<float>(frame_.h) - y};
}

}  // namespace huefall
