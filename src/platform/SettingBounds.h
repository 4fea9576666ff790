#pragma once

namespace huefall {

// The ranges of the number settings: a limit that can never end (a timeout of -1 or 1e300) or a
// size that cannot be held (1e30 bytes) is refused with a sentence, and the default stays.
class SettingBounds {
public:
    // Before any settings file is laid over the packed one.
    static void Declare();
};

}  // namespace huefall
