#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "data/GameDataModel.h"

namespace huefall {

// What play needs of a level catalogue that came from storage, where anyone may have forged it.
// Run once on every loaded catalogue, before play (DataLoadSaveManager does): a catalogue whose
// shape the screens cannot walk is refused with the reason; values that are merely out of range
// are clamped, so the player keeps playing. The clamps, all on the loaded copy (and so on the
// next save):
//   - layout and spawn positions (positonX/Y, movingPosX/Y, spawneeXpos/Ypos) beyond
//     ±kMaxCoordinate world units are set to that bound (the play area is ±3 by ±5);
//   - a layout angle beyond a full turn is taken modulo 360 (the same rotation);
//   - a level's InstructionMode that is neither Enable nor Disable becomes Disable (no tutorial
//     step waits for a tap that can never come);
//   - a layout longer than kMaxLayoutObjects records keeps its first kMaxLayoutObjects (twenty
//     thousand overlapping objects stall the physics for minutes).
// Everything else out of range is already skipped where it is read (unknown kinds and colours)
// or harmless (statuses, counts); gold, points and booster sums saturate (SaturatingAdd).
class CatalogueCheck {
public:
    static constexpr float kMaxCoordinate = 10.0f;
    static constexpr size_t kMaxLayoutObjects = 256;

    // Why the catalogue cannot be played, as a clause ("episode 2 is missing"), or nothing.
    static std::optional<std::string> WhyUnusable(const GameDataModel& catalogue);
    // Clamps every level as described above; returns how many values it changed.
    static int ClampForPlay(GameDataModel& catalogue);
    static int ClampLevel(Level& level);
};

}  // namespace huefall
