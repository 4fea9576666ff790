// Plain JSON read as the catalogue record, as the packed catalogue is, then given the packed ball
// presets as start-up does.
#include "../support/FuzzTargets.h"
#include "../support/PackedRecords.h"
#include "../support/RecordRoundTrip.h"
#include "data/GameDataModel.h"

int FuzzJsonCatalogue(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = huefall::fuzz::AsText(data, size);
    auto catalogue = huefall::fuzz::ReadAsTheGameDoes<huefall::GameDataModel>(text);
    if (!catalogue) return 0;
    huefall::fuzz::CheckWrittenFormIsStable(*catalogue, "The catalogue");
    huefall::fuzz::CheckPresetMerge(text, huefall::fuzz::PackedPresets());
    return 0;
}
