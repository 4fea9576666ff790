/*
 * Looks a type number up in the kind registry and copies out its placement fields; unknown numbers
 * give nullopt.
 */
#include "level/PlacementTable.h"

#include "level/kinds/KindRegistry.h"

namespace huefall {

std::optional<PlacementRule> PlacementFor(int32_t nonBoosterType) {
    const ObjectKind* kind = KindRegistry::Game().ByNumber(nonBoosterType);
    if (!kind) return std::nullopt;
    return PlacementRule{kind->family, kind->entry};
}

}  // namespace huefall
