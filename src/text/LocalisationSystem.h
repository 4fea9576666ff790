#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "text/TextTable.h"

namespace huefall {

// Every visible text, looked up by key in the player's language. The tables are loaded from the
// packed "localisation" resource on the first lookup and then only read.
class LocalisationSystem {
public:
    using Language = GameEnums::Language;

    static inline Language language = Language::English;
    static inline TextTable localisedEN, localisedHI, localisedTE, localisedTA, localisedMR, localisedBN,
        localisedML, localisedGU, localisedKN, localisedPT, localisedES;
    static inline bool isInit = false;

    static void Init();

    // The key's text in `language`, converted to the legacy glyph encoding for Hindi.
    // A key the language's column lacks gives nullopt, in every language.
    static std::optional<std::string> GetLocalisedValue(const std::string& key);

    // The column code ("en", "hi", ...) and table of a language; other values read English.
    static std::string_view ColumnCode(Language lang);
    static const TextTable& TableFor(Language lang);
    static std::vector<std::string_view> ColumnCodes();  // the eleven codes, in loading order

    // Forgets the tables so that the next lookup loads them again (tools and tests).
    static void Reset();
};

}  // namespace huefall
