#pragma once
#include <cstdint>
#include <optional>

#include "level/kinds/ObjectKind.h"

namespace huefall {

// How a layout record's kind is placed: which placement and which entry of its template list.
struct PlacementRule {
    using Kind = KindFamily;
    Kind kind;
    int entry = 0;
    bool operator==(const PlacementRule&) const = default;
};

// The rule for a NonBoosterType value, from the kind registry; nullopt for a value without a
// laid-out kind (placed as nothing).
std::optional<PlacementRule> PlacementFor(int32_t nonBoosterType);

}  // namespace huefall
