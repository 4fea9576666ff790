#pragma once
#include <optional>
#include <string>

#include "editor/ShareCode.h"

namespace engine {
class Engine;
}

namespace huefall {

// Opens the level screen on a level from a share code: the catalogue is loaded as for any
// level, and the code's content takes the place of its slot's for this run only.
class CodePlay {
public:
    // A sentence when the level cannot be opened.
    static std::optional<std::string> Open(engine::Engine& engine, const ShareCode::Decoded& decoded);
};

}  // namespace huefall
