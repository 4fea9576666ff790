#pragma once
#include "data/GameEnums.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

namespace huefall {

// The text label on a pipe: drawn above the pipe and balls, in the colour of the pipe's record.
class PipeLabel {
public:
    static constexpr int kSortingOrder = 4;

    // A black pipe gets a grey label, so that it reads on the dark pipe body.
    static engine::Color ColourOf(GameEnums::SpriteColorType colour);
    // Colours the text mesh on the object; an object without one is left alone.
    static void Apply(engine::GameObject& label, GameEnums::SpriteColorType colour);
};

}  // namespace huefall
