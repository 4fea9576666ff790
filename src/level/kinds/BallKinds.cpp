// Balls: spawned by the level's spawn records, one template per colour.
#include "level/kinds/KindFamilies.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {

void RegisterBallKinds(KindRegistry& kinds) {
    using C = GameEnums::SpriteColorType;
    kinds.AddFamily(KindFamily::Ball, {KindRegistry::Member(C::Basic), KindRegistry::Member(C::Red), KindRegistry::Member(C::Blue),
                                       KindRegistry::Member(C::Yellow), KindRegistry::Member(C::Green),
                                       KindRegistry::Member(C::Magenta), KindRegistry::Member(C::Cyan),
                                       KindRegistry::Member(C::Black), KindRegistry::Member(C::Orange)});
}

}  // namespace huefall
