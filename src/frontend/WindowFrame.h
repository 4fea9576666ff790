#pragma once
#include <SDL.h>

#include "engine/Vector.h"

namespace huefall {

// Where the game's 480 x 800 frame sits in a window: scaled uniformly to the largest size the
// drawable area holds and centred, with bars beside or above it. The drawable area is in pixels,
// which on a high-density display are more than the window's points; mouse positions come in
// points and are mapped to the frame's pixels, origin bottom-left, as the engine's screen has it.
class WindowFrame {
public:
    static constexpr int kReferenceWidth = 480;
    static constexpr int kReferenceHeight = 800;

    WindowFrame() = default;
    WindowFrame(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    SDL_Rect frame() const { return frame_; }  // in drawable pixels
    // A window point (from SDL's mouse events) in the frame's pixels, y upwards; points in the
    // bars land outside [0, width) x [0, height).
    engine::Vector2 ToScreen(int windowX, int windowY) const;

private:
    float pixelsPerPointX_ = 1;
    float pixelsPerPointY_ = 1;
    SDL_Rect frame_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace huefall
