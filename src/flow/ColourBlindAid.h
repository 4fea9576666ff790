#pragma once

namespace huefall {

// The colour-blind aid: when on, every ball, bucket, filter and coloured gear also shows a symbol
// of its colour, so that no level needs colour vision. It is a plain preference of the data dir,
// "ColourBlindAid" (1 on, 0 or absent off), read by the renderer every frame, so a settings
// control only has to call SetColourBlindAid.
inline constexpr const char* kColourBlindAidKey = "ColourBlindAid";

bool ColourBlindAidOn();
// Stores the choice at once; false when the store refused it (the aid then stays as it was).
bool SetColourBlindAid(bool on);

}  // namespace huefall
