#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/GameEnums.h"
#include "data/GameEnums.h"
#include "engine/Vector.h"

namespace huefall {

// What the editor and the layout check know of the kinds of layout object, read from the kind
// registry: which kinds the level screen counts as buckets and spawn pipes, their names, the
// colour each carries and how a record of it is drawn.
class ObjectKinds {
public:
    // Kinds are numbered 0 to Count() - 1.
    static int Count();
    static bool IsKnown(int type);
    static bool IsBucket(int type);
    static bool IsSpawnPipe(int type);
    static bool IsEntryPipe(int type);
    // A kind whose second point (movingPosX/Y) means something without isMovingEnable: the
    // entry pipe's exit.
    static bool HasExit(int type);

    // "RedBucket" for 11; empty for a number outside the kinds.
    static std::string Name(int type);
    // A kind by its name (any letter case) or its number.
    static std::optional<int> FromText(std::string_view text);
    // The colour the kind's own name gives it (RedFilter: Red), else Basic.
    static GameEnums::SpriteColorType ColourOf(int type);
    // The size of the editor's marker of a record of the kind, in screen pixels.
    static engine::Vector2 Footprint(int type);
};

}  // namespace huefall
