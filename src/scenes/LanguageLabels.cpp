/*
 * Turns a language value into the name its own speakers write, through a single switch that keeps
 * no state.
 */
#include "scenes/LanguageLabels.h"

namespace huefall {

std::string LanguageLabels::OwnName(GameEnums::Language language) {
    using L = GameEnums::Language;
    switch (language) {
        case L::English: return "English";
        case L::Hindi: return "हिन्दी";
        case L::Telugu: return "తెలుగు";
        case L::Tamil: return "தமிழ்";
        case L::Kannada: return "ಕನ್ನಡ";
        case L::Bengali: return "বাংলা";
        case L::Malayalam: return "മലയാളം";
        case L::Marathi: return "मराठी";
        case L::Gujrati: return "ગુજરાતી";
        case L::Portuguese: return "Português";
        case L::Spanish: return "Español";
    }
    // Reached by a value that matches no case, such as an out-of-range integer cast to the enum.
    return "English";
}

}  // namespace huefall
