// Gears: turning discs; a coloured gear colours the balls it touches.
#include "level/kinds/KindFamilies.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {

void RegisterGearKinds(KindRegistry& kinds) {
    using N = GameEnums::NonBoosterType;
    using C = GameEnums::SpriteColorType;
    kinds.AddFamily(KindFamily::Gear,
                    {{N::Gear, C::Basic}, {N::RedGear, C::Red}, {N::BlueGear, C::Blue}, {N::YellowGear, C::Yellow},
                     {N::GreenGear, C::Green}, {N::MagentaGear, C::Magenta}, {N::CyanGear, C::Cyan}, {N::BlackGear, C::Black},
                     {N::OrangeGear, C::Orange}});
}

}  // namespace huefall
