/*
 * Loads packed records once per process and merges ball presets into a catalogue, so a fuzzed
 * record on either side of the merge meets a packed one on the other.
 */
#include "PackedRecords.h"

#include "FuzzSeeds.h"
#include "RecordRoundTrip.h"
#include "data/BallPresetMerge.h"
#include "data/GameConstants.h"
#include "data/GameDataModel.h"
#include "engine/Resources.h"

namespace huefall::fuzz {

const GameObjectProperties& PackedPresets() {
    static const GameObjectProperties presets = [] {
        auto text = engine::Resources::LoadText(GameConstants::DefaultGameObjectProperties);
        auto record = ReadAsTheGameDoes<GameObjectProperties>(text.value_or(""));
        // Missing or unreadable presets end as a default-built record, which is then kept for the
        // whole process.
        return record ? *record : GameObjectProperties{};
    }();
    return presets;
}

const std::string& PackedSmallCatalogueText() {
    static const std::string text =
        SmallCatalogue(engine::Resources::LoadText(GameConstants::DefaultGameLayout).value_or("{}"));
    return text;
}

void CheckPresetMerge(std::string_view catalogueText, const GameObjectProperties& presets) {
    // Parsing again gives a record that has not been written yet, as CheckWrittenFormIsStable
    // needs; FuzzJsonCatalogue has already written its own.
    auto catalogue = ReadAsTheGameDoes<GameDataModel>(catalogueText);
    if (!catalogue) return;
    (void)MergeBallPresets(*catalogue, presets);  // an incomplete merge is silent in the game too
    CheckWrittenFormIsStable(*catalogue, "The catalogue with ball presets merged in");
}

}  // namespace huefall::fuzz
