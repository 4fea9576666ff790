#pragma once
#include <optional>
#include <vector>

#include "engine/Vector.h"
#include "replay/InputRecording.h"

namespace huefall {

// A stroke of a level's recorded solution, for the Hint booster to show as a ghost: the points
// of one drawn line in world units. Presses on the interface (a guide, a panel's button) are no
// strokes.
class HintStroke {
public:
    // The recording's strokes in the order they were drawn.
    static std::vector<std::vector<engine::Vector2>> Strokes(const InputRecording& recording);
    // The stroke that follows `drawn` lines (the last one once all are drawn); empty when the
    // level has no recorded solution or it draws nothing.
    static std::vector<engine::Vector2> After(LevelId level, int drawn);
};

}  // namespace huefall
