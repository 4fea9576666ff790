#pragma once
#include <string>
#include <vector>

#include "data/GameEnums.h"

namespace huefall {

// A theme with the pictures it puts on a screen, set up with the scene for the theme switcher.
// Not stored.
struct Themes {
    GameEnums::ThemeType type = GameEnums::ThemeType::Basic;
    std::vector<std::string> spriteImage;  // picture names, in the order of the screen's images
};

}  // namespace huefall
