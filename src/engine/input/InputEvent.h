#pragma once
#include <cstdint>
#include <string>

#include "engine/Vector.h"

namespace engine {

// A raw event from the front end, a script or a replay.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Cancel, KeyDown, KeyUp, Text, Wheel };
    Kind kind = Kind::PointerMove;
    // Pointer events: screen pixels, origin bottom-left. Wheel: the notches turned, x to the
    // right and y away from the user (at the pointer's last position).
    Vector2 position;
    // Key events: the key's name in lower case, as SDL names keys ("escape", "return",
    // "backspace", "space", "a"). Text: what was typed, UTF-8.
    std::string text;

    bool operator==(const InputEvent&) const = default;
};

// An event with the frame it arrived for; a list of these replays a session exactly.
struct StampedInputEvent {
    std::int64_t frame = 0;
    InputEvent event;

    bool operator==(const StampedInputEvent&) const = default;
};

}  // namespace engine
