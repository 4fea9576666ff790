#pragma once
#include <vector>

#include "Mix.h"

namespace sounds {

// The game's sounds: the four cues and one looping track per theme.
std::vector<Clip> Cues();
std::vector<Clip> ThemeMusic();

}  // namespace sounds
