/*
 * Loads the localisation table into one text table per language and answers key lookups in the
 * current language. A single list ties each language to its column code and its static table, and
 * loading, lookup and reset all go through it. The first GetLocalisedValue triggers Init; TableFor
 * does not, so before that it returns an empty table. Hindi texts are stored as Unicode and
 * converted on each lookup.
 */
#include "text/LocalisationSystem.h"

#include <array>

#include "data/GameConstants.h"
#include "engine/Debug.h"
#include "text/CSVFileLoader.h"
#include "text/ModifyHindiText.h"

namespace huefall {
namespace {

using Language = GameEnums::Language;

// One row of the language list. `table` points to a static member of LocalisationSystem and owns
// nothing.
struct Column {
    Language language;
    const char* code;
    TextTable* table;
};

// In loading order.
const std::array<Column, 11>& Columns() {
    // English must stay first, because ColumnOf falls back to the front row. The order is also
    // what ColumnCodes hands out.
    static const std::array<Column, 11> columns = {{
        {Language::English, GameConstants::CcEnglish, &LocalisationSystem::localisedEN},
        {Language::Hindi, GameConstants::CcHindi, &LocalisationSystem::localisedHI},
        {Language::Telugu, GameConstants::CcTelugu, &LocalisationSystem::localisedTE},
        {Language::Bengali, GameConstants::CcBengali, &LocalisationSystem::localisedBN},
        {Language::Marathi, GameConstants::CcMarathi, &LocalisationSystem::localisedMR},
        {Language::Malayalam, GameConstants::CcMalayalam, &LocalisationSystem::localisedML},
        {Language::Gujrati, GameConstants::CcGujrati, &LocalisationSystem::localisedGU},
        {Language::Kannada, GameConstants::CcKannada, &LocalisationSystem::localisedKN},
        {Language::Tamil, GameConstants::CcTamil, &LocalisationSystem::localisedTA},
        {Language::Portuguese, GameConstants::CcPortuguese, &LocalisationSystem::localisedPT},
        {Language::Spanish, GameConstants::CcSpanish, &LocalisationSystem::localisedES},
    }};
    return columns;
}

const Column& ColumnOf(Language lang) {
    for (const Column& column : Columns()) {
        if (column.language == lang) return column;
    }
    return Columns().front();
}

}  // namespace

// A failed load is logged but does not stop the method: the tables are still assigned and isInit
// is still set, so later lookups do not read the resource again until Reset.
void LocalisationSystem::Init() {
    CSVFileLoader loader;
    if (!loader.LoadCSV()) {
        engine::Debug::LogError("The text resource \"localisation\" could not be read: every label stays empty. "
                                "Reinstall the game's assets.");
    }
    for (const Column& column : Columns()) {
        *column.table = loader.GetDictionaryValues(column.code);
        // With an empty csvFile this check is skipped, which avoids a further message for each of
        // the eleven columns.
        if (!loader.csvFile.empty() && loader.ColumnIndex(column.code) < 0) {
            engine::Debug::LogError(std::string("The localisation table has no column \"") + column.code +
                                    "\": its labels stay empty.");
        }
    }
    isInit = true;
}

std::optional<std::string> LocalisationSystem::GetLocalisedValue(const std::string& key) {
    if (!isInit) Init();
    // Find gives a pointer into the table, so the text is copied out on return and the caller's
    // value outlives a Reset.
    const std::string* text = TableFor(language).Find(key);
    // A missing key gives nullopt, while a key with an empty text gives an empty string.
    if (!text) return std::nullopt;
    if (language == Language::Hindi) return ModifyHindiText::UnicodeToKrutiDev(*text);
    return *text;
}

std::string_view LocalisationSystem::ColumnCode(Language lang) { return ColumnOf(lang).code; }

const TextTable& LocalisationSystem::TableFor(Language lang) { return *ColumnOf(lang).table; }

std::vector<std::string_view> LocalisationSystem::ColumnCodes() {
    std::vector<std::string_view> codes;
    for (const Column& column : Columns()) codes.emplace_back(column.code);
    return codes;
}

void LocalisationSystem::Reset() {
    // The tables are emptied in place, so the pointers in the list stay valid. The chosen language
    // is not changed.
    for (const Column& column : Columns()) column.table->clear();
    isInit = false;
}

}  // namespace huefall
