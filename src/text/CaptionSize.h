#pragma once
#include "data/GameEnums.h"

namespace huefall {

// How big a caption is drawn in the player's language. Hindi and Telugu captions are set a few
// points smaller, since their scripts run taller and wider than Latin letters, but never so small
// that they can no longer be read.
class CaptionSize {
public:
    CaptionSize() = delete;

    // The smallest size a lowered caption is drawn at, in pixels of the 480 x 800 frame: the
    // legacy Devanagari font draws its letters at about half the size, and below this they blur.
    static constexpr int kReadableMinimum = 14;
    // How much smaller the level screen's captions are set in those scripts.
    static constexpr int kSmallerScriptPoints = 3;

    static bool SmallerScript(GameEnums::Language language);
    // `size` lowered by `points`, but not below kReadableMinimum; a caption already smaller stays
    // as it was.
    static int Lowered(int size, int points);
};

}  // namespace huefall
