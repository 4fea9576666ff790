// Colour filters: bands that colour or mix the balls passing through.
#include "level/kinds/KindFamilies.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {

void RegisterFilterKinds(KindRegistry& kinds) {
    using N = GameEnums::NonBoosterType;
    using C = GameEnums::SpriteColorType;
    // Green before yellow and cyan before magenta in the filter list, against their numbers.
    kinds.AddFamily(KindFamily::Filter,
                    {{N::RedFilter, C::Red}, {N::BlueFilter, C::Blue}, {N::GreenFilter, C::Green}, {N::YellowFilter, C::Yellow},
                     {N::CyanFilter, C::Cyan}, {N::MagentaFilter, C::Magenta}, {N::BlackFilter, C::Black},
                     {N::OrangeFilter, C::Orange}});
}

}  // namespace huefall
