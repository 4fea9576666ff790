/*
 * Maps a pipe's colour type to a fixed label colour and sets it, with the draw order, on the
 * label's text mesh.
 */
#include "level/PipeLabel.h"

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

namespace huefall {

engine::Color PipeLabel::ColourOf(GameEnums::SpriteColorType colour) {
    using C = GameEnums::SpriteColorType;
    switch (colour) {
        case C::Basic: return {0, 0, 0, 1};
        case C::Red: return {1, 0, 0, 1};
        // The fractions are 235/255 and 4/255, a slightly warm yellow.
        case C::Yellow: return {1, 0.92156863f, 0.015686275f, 1};
        case C::Green: return {0, 1, 0, 1};
        case C::Blue: return {0, 0, 1, 1};
        case C::Magenta: return {1, 0, 1, 1};
        case C::Cyan: return {0, 1, 1, 1};
        case C::Black: return {0.5f, 0.5f, 0.5f, 1};
        case C::Orange: return {1, 100.0f / 255.0f, 0, 1};
    }
    // Reached only by a value outside the listed colours, which gets the same black as Basic.
    return {0, 0, 0, 1};
}

void PipeLabel::Apply(engine::GameObject& label, GameEnums::SpriteColorType colour) {
    auto* text = label.GetComponent<engine::TextMesh>();
    if (!text) return;
    text->sortingOrder = kSortingOrder;
    text->color = ColourOf(colour);
}

}  // namespace huefall
