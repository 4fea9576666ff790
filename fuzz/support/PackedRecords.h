#pragma once
#include <string>
#include <string_view>

#include "data/GameObjectProperties.h"

namespace huefall::fuzz {

// The packed records a fuzzed one is combined with, read once (empty when the assets are missing).
const GameObjectProperties& PackedPresets();
const std::string& PackedSmallCatalogueText();  // the first levels only, see SmallCatalogue

// Reads the catalogue afresh (its records are shared, so a copy would not do) and merges presets
// into it as start-up does with a packed catalogue; what it leaves must save and load unchanged.
void CheckPresetMerge(std::string_view catalogueText, const GameObjectProperties& presets);

}  // namespace huefall::fuzz
