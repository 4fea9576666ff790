/*
 * Loads a font for each slot and looks fonts up by name, using the slot number as the index into
 * fonts_.
 */
#include "text/GameFonts.h"

namespace huefall {

void GameFonts::Load() {
    fonts_.clear();
    errors_.clear();
    for (int slot = 0; slot < FontSlots::kCount; ++slot) {
        std::string error;
        // A null is stored too, or later fonts would move to wrong slots.
        fonts_.push_back(FontAsset::Load(slot, &error));
        if (!fonts_.back()) errors_.push_back("Font slot " + std::string(FontSlots::Get(slot).name) + ": " + error);
    }
}

std::shared_ptr<FontAsset> GameFonts::Find(std::string_view name) const {
    int slot = FontSlots::Find(name);
    if (slot < 0 || static_cast<size_t>(slot) >= fonts_.size()) return nullptr;
    return fonts_[static_cast<size_t>(slot)];
}

}  // namespace huefall
