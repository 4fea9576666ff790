#pragma once
#include <cstdint>
#include <optional>

namespace huefall {

// How a layout record's kind is placed: which placement and which entry of its template list.
// Bucket entries index the current theme's bucket list; SpawnPipe entries the loaderPipe list.
struct PlacementRule {
    enum class Kind { Bucket, SpawnPipe, ExitPipe, EntryPipe, Background, Gear, MovingBar, Filter };
    Kind kind;
    int entry = 0;
    bool operator==(const PlacementRule&) const = default;
};

// The rule for a NonBoosterType value; nullopt for a value outside the enumeration (placed as nothing).
std::optional<PlacementRule> PlacementFor(int32_t nonBoosterType);

}  // namespace huefall
