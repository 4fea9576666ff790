#pragma once
#include <cstdint>
#include <string>

namespace huefall {

// One input event of a recording, with the frame it arrived for. Frames count from 1, the first
// frame run after the recording began. Pointer positions are world units when the scene had a
// camera (so the recording does not depend on the window's size), else screen pixels with the
// origin at the bottom-left.
struct RecordedEvent {
    enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp, Text, Wheel };
    enum class Space { World, Screen };

    std::int64_t frame = 1;
    Type type = Type::Move;
    Space space = Space::World;
    float x = 0;  // Wheel: the notches turned
    float y = 0;
    std::string text;  // key events: the key's name; Text: what was typed (UTF-8)
    // A press that landed on the user interface. A replay leaves such a touch out when nothing
    // of the interface is under it then (a guide already dismissed in an earlier run), so that
    // it cannot fall through onto the play field.
    bool ui = false;

    bool IsPointer() const { return type == Type::Down || type == Type::Move || type == Type::Up; }
    bool operator==(const RecordedEvent&) const = default;
};

}  // namespace huefall
