#include "editor/ObjectKinds.h"

#include "data/EnumNames.h"

namespace huefall {
namespace {

using Colour = GameEnums::SpriteColorType;

// Colours in the order of the coloured kinds' runs (buckets 11-18, gears 26-33).
constexpr Colour kRunColours[] = {Colour::Red,     Colour::Blue,  Colour::Yellow, Colour::Green,
                                  Colour::Magenta, Colour::Cyan,  Colour::Black,  Colour::Orange};

}  // namespace

std::string ObjectKinds::Name(int type) {
    return std::string(EnumName(static_cast<GameEnums::NonBoosterType>(type)));
}

std::optional<int> ObjectKinds::FromText(std::string_view text) {
    auto kind = EnumFromText<GameEnums::NonBoosterType>(text);
    if (!kind || !IsKnown(static_cast<int>(*kind))) return std::nullopt;
    return static_cast<int>(*kind);
}

GameEnums::SpriteColorType ObjectKinds::ColourOf(int type) {
    if (type >= 11 && type <= 18) return kRunColours[type - 11];
    if (type >= 26 && type <= 33) return kRunColours[type - 26];
    switch (type) {
        case 5: return Colour::Red;
        case 19: return Colour::Blue;
        case 20: return Colour::Yellow;
        case 21: return Colour::Green;
        case 22: return Colour::Magenta;
        case 23: return Colour::Cyan;
        case 24: return Colour::Black;
        case 25: return Colour::Orange;
        default: return Colour::Basic;
    }
}

}  // namespace huefall
