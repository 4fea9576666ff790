#pragma once
#include <string>

#include "engine/Handle.h"

namespace engine {
class Text;
}

namespace huefall {

// A label of the level screen beyond its numbered list: it shows the localised value of `key`,
// followed by the level's number when `numbered` is set ("Level 2").
struct ScreenCaption {
    engine::Handle<engine::Text> text;
    std::string key;
    bool numbered = false;
};

}  // namespace huefall
