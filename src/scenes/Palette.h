#pragma once
#include <string>

#include "data/GameEnums.h"
#include "engine/render/Color.h"

namespace huefall {

// The nine ball colours: the lower-case word used in picture names, the tag balls of that
// colour carry (and buckets accept), and the colour things of it are drawn in.
struct Hue {
    const char* word;
    const char* tag;
    engine::Color color;
};

const Hue& HueOf(GameEnums::SpriteColorType colour);
// The lower-case theme word used in picture names: "basic", "space", "beach".
std::string ThemeWord(GameEnums::ThemeType theme);

}  // namespace huefall
