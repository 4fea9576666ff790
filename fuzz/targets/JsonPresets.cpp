// Plain JSON read as the ball presets record, as the packed presets are, then merged into the
// packed catalogue as start-up does.
#include "../support/FuzzTargets.h"
#include "../support/PackedRecords.h"
#include "../support/RecordRoundTrip.h"
#include "data/GameObjectProperties.h"

int FuzzJsonPresets(const std::uint8_t* data, std::size_t size) {
    auto presets = huefall::fuzz::ReadAsTheGameDoes<huefall::GameObjectProperties>(huefall::fuzz::AsText(data, size));
    if (!presets) return 0;
    huefall::fuzz::CheckWrittenFormIsStable(*presets, "The ball presets");
    huefall::fuzz::CheckPresetMerge(huefall::fuzz::PackedSmallCatalogueText(), *presets);
    return 0;
}
