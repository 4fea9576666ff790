#pragma once
#include <string_view>

#include "data/GameEnums.h"

namespace huefall {

// The nine font slots of the game, one per script. Slot 2 shows the Hindi labels, which arrive
// in the legacy KrutiDev encoding; slot 7 shows Marathi in plain Unicode Devanagari.
class FontSlots {
public:
    struct Slot {
        std::string_view name;      // what a label's font names
        std::string_view family;    // the fontconfig family of the primary font
        std::string_view script;    // ISO 15924 tag for shaping
        std::string_view language;  // BCP 47 tag for shaping (local letter forms)
        bool legacyHindi = false;   // text comes in the KrutiDev encoding
    };

    static constexpr int kCount = 9;
    static constexpr std::string_view kFallbackFamily = "Noto Sans";  // Latin letters in other scripts

    static const Slot& Get(int slot);  // any other number: slot 0
    // A slot by number ("2") or name ("Hindi"), in any letter case; "" is slot 0; -1 if none.
    static int Find(std::string_view name);
    static int ForLanguage(GameEnums::Language language);
};

}  // namespace huefall
