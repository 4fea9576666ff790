/*
 * Turns a ball colour into its picture word, tag and drawing colour, and a theme into its picture
 * word. Both lookups fall back to "basic" for a value they do not know.
 */
#include "scenes/Palette.h"

#include <array>
#include "data/GameConstants.h"

namespace huefall {
namespace {
using C = engine::Color;
// By SpriteColorType value.
const std::array<Hue, 9> kHues{{
    {"basic", GameConstants::BasicTag, C(0.55f, 0.57f, 0.62f)},
    {"red", GameConstants::RedTag, C(1, 0, 0)},
    {"yellow", GameConstants::YellowTag, C(1, 0.92156863f, 0.015686275f)},
    {"green", GameConstants::GreenTag, C(0, 1, 0)},
    {"blue", GameConstants::BlueTag, C(0, 0, 1)},
    {"magenta", GameConstants::MagentaTag, C(1, 0, 1)},
    {"cyan", GameConstants::CyanTag, C(0, 1, 1)},
    {"black", GameConstants::BlackTag, C(0.12f, 0.12f, 0.12f)},
    {"orange", GameConstants::OrangeTag, C(1, 100.0f / 255.0f, 0)},
}};
}  // namespace

// The cast to an unsigned type makes a negative value huge, so one comparison covers both ends: 9
// and -1 both give the basic hue.
const Hue& HueOf(GameEnums::SpriteColorType colour) {
    const auto index = static_cast<size_t>(colour);
    return index < kHues.size() ? kHues[index] : kHues[0];
}

std::string ThemeWord(GameEnums::ThemeType theme) {
    switch (theme) {
        case GameEnums::ThemeType::Space: return "space";
        case GameEnums::ThemeType::Beach: return "beach";
        case GameEnums::ThemeType::Basic: break;
    }
    return "basic";
}

}  // namespace huefall
