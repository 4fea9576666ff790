#pragma once
#include <cstdint>
#include <vector>

#include "replay/InputRecording.h"
#include "engine/Vector.h"

namespace huefall {

// Cuts and extends recorded solutions. A touch is a tap when it stays where it went down (the
// start button, the guide, a press on the interface) and a stroke when it travels: a stroke is
// what the player drew, a tap is what any player must press to get the level going.
class RecordingEdit {
public:
    // The recording with its strokes left out and its taps kept, frame for frame.
    static InputRecording WithoutStrokes(const InputRecording& recording);
    // The frame the recording's first stroke goes down on; the frame after its last event when it
    // draws nothing.
    static std::int64_t FirstStrokeFrame(const InputRecording& recording);
    // The recording with one stroke along the polyline added from `frame`, a touch every 0.12 m.
    static InputRecording WithStroke(InputRecording recording, const std::vector<engine::Vector2>& points,
                                     std::int64_t frame);
};

}  // namespace huefall
