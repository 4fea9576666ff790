#pragma once
#include "engine/render/Color.h"

namespace huefall {

// How the controls look on screen, beyond the tints their colour blocks lay on them.
struct WidgetLook {
    // A held button shrinks a little about its centre, as a pressed key sinks.
    static constexpr float kPressedScale = 0.94f;
    // A control that cannot be used is drawn mostly grey and faded.
    static constexpr float kDisabledGrey = 0.75f;  // 0 its colour, 1 all grey
    static constexpr float kDisabledAlpha = 0.55f;
    // A slider: a rounded groove across the middle of its rect, darker than its colour, the
    // fill in the groove, and a round knob with a light centre.
    static constexpr float kTrackThickness = 0.45f;  // of the slider's height
    static constexpr float kTrackShade = 0.78f;
    static constexpr float kKnobCentre = 0.4f;  // of the knob's radius
    static constexpr engine::Color kKnobLight{1, 1, 1, 0.9f};
    // The caret of the field being typed in: reference pixels wide, as tall as a line.
    static constexpr float kCaretWidth = 2;
    static constexpr float kCaretGap = 2;
};

}  // namespace huefall
