// The moving bar: a solid bar that slides between its two points.
#include "level/kinds/KindFamilies.h"
#include "level/kinds/KindRegistry.h"

namespace huefall {

void RegisterMovingBarKinds(KindRegistry& kinds) {
    kinds.AddFamily(KindFamily::MovingBar, {{GameEnums::NonBoosterType::MovingRigidBar, GameEnums::SpriteColorType::Basic}});
}

}  // namespace huefall
