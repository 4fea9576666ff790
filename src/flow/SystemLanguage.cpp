#include "flow/SystemLanguage.h"

#include <cstdlib>
#include <string>

#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
using Language = GameEnums::Language;

// The first variable that is set and not empty decides, as for any program.
std::string Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}
}  // namespace

std::optional<Language> SystemLanguage::FromEnvironment() {
    const std::string locale = Locale();
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty()) return std::nullopt;
    for (int n = 0; n <= static_cast<int>(Language::Spanish); ++n) {
        const auto language = static_cast<Language>(n);
        if (LocalisationSystem::ColumnCode(language) == code) return language;
    }
    return std::nullopt;
}

}  // namespace huefall
