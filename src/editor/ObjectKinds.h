#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/GameEnums.h"

namespace huefall {

// What the editor and the layout check know of the 47 kinds of layout object: which kinds the
// level screen counts as buckets and spawn pipes, and the colour a kind carries by its name.
class ObjectKinds {
public:
    static constexpr int kCount = 47;

    static bool IsKnown(int type) { return type >= 0 && type < kCount; }
    static bool IsBucket(int type) { return type == 0 || (type >= 11 && type <= 18); }
    static bool IsSpawnPipe(int type) { return type == 1 || type == 45; }
    static bool IsEntryPipe(int type) { return type == 10; }
    // A kind whose second point (movingPosX/Y) means something without isMovingEnable: the
    // entry pipe's exit.
    static bool HasExit(int type) { return IsEntryPipe(type); }

    // "RedBucket" for 11; empty for a number outside the kinds.
    static std::string Name(int type);
    // A kind by its name (any letter case) or its number.
    static std::optional<int> FromText(std::string_view text);
    // The colour the kind's own name gives it (RedFilter: Red), else Basic.
    static GameEnums::SpriteColorType ColourOf(int type);
};

}  // namespace huefall
