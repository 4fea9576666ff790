/*
 * Checks a localisation table given as text and turns the findings into a readable report. Run
 * first collects the keys, noting line endings and repeated keys on the way, then looks up each
 * key in each language column that exists. Format only reads the finished report, so the two steps
 * can be used apart. Missing columns, gaps and carriage returns count as problems; repeated keys
 * and altered Hindi texts are warnings.
 */
#include "text/LocalisationCheck.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "data/GameConstants.h"
#include "text/ButtonAndPanelText.h"
#include "text/CSVFileLoader.h"
#include "text/LegacyHindiPreview.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {

// The keys to check: those the screens use, then any further key rows of the table.
std::vector<std::string> KeysToCheck(const CSVFileLoader& loader, LocalisationReport& report) {
    std::vector<std::string> keys = ButtonAndPanelText::Keys();
    std::map<std::string, int> firstLine;
    auto lines = loader.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].back() == '\r') report.carriageReturnLines.push_back(static_cast<int>(i + 1));
        // The header row holds no text key. Empty lines are passed over but still counted, so the
        // reported numbers match the file.
        if (i == 0 || lines[i].empty()) continue;
        std::string key = CSVFileLoader::CleanField(CSVFileLoader::SplitFields(lines[i]).front());
        if (key.empty()) continue;
        auto [it, added] = firstLine.try_emplace(key, static_cast<int>(i + 1));
        if (!added) {
            report.duplicates.push_back({key, static_cast<int>(i + 1)});
        } else if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            // Only keys the screens did not already supply are appended, so a table row does not
            // make a screen key be checked twice.
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace

LocalisationReport LocalisationCheck::Run(const std::string& csvText) {
    LocalisationReport report;
    CSVFileLoader loader;
    loader.csvFile = csvText;
    const std::vector<std::string> keys = KeysToCheck(loader, report);
    report.keyCount = keys.size();
    for (std::string_view code : LocalisationSystem::ColumnCodes()) {
        if (loader.ColumnIndex(code) < 0) {
            report.missingColumns.emplace_back(code);
            // An absent column is one finding; going on would add a gap for every key as well.
            continue;
        }
        TextTable table = loader.GetDictionaryValues(code);
        for (const std::string& key : keys) {
            const std::string* text = table.Find(key);
            // A null pointer means the column has no entry for the key, and an empty string means
            // the entry is blank. The last field keeps the two apart for Format.
            if (!text || text->empty()) report.gaps.push_back({key, std::string(code), text != nullptr});
            // Hindi alone is drawn through the legacy encoding, so a text can be present and still
            // look different on screen.
            if (text && code == GameConstants::CcHindi && !LegacyHindiPreview::ShowsAsWritten(*text)) {
                report.hindiDisplay.push_back({key, LegacyHindiPreview::Shown(*text)});
            }
        }
    }
    return report;
}

std::string LocalisationCheck::Format(const LocalisationReport& report, const std::string& source) {
    std::ostringstream out;
    for (const auto& code : report.missingColumns) {
        out << "No header field holds the language code \"" << code << "\": add that column.\n";
    }
    // One line per key and kind of gap, its columns listed together.
    std::vector<std::string> order;
    // The map sorts by key, so `order` keeps the sequence in which the gaps were found.
    std::map<std::string, std::pair<std::string, std::string>> columns;  // key -> (missing, empty)
    for (const auto& gap : report.gaps) {
        auto [it, added] = columns.try_emplace(gap.key);
        if (added) order.push_back(gap.key);
        // Codes gather in one string: gaps in "te" and then "bn" for one key become "te bn",
        // printed on a single line.
        std::string& list = gap.empty ? it->second.second : it->second.first;
        list += (list.empty() ? "" : " ") + gap.code;
    }
    for (const auto& key : order) {
        const auto& [missing, empty] = columns[key];
        if (!missing.empty()) out << "missing: " << key << " [" << missing << "]\n";
        if (!empty.empty()) out << "empty:   " << key << " [" << empty << "]\n";
    }
    for (int line : report.carriageReturnLines) {
        out << "line " << line << " ends with a carriage return: save the file with bare line feeds (LF).\n";
    }
    for (const auto& duplicate : report.duplicates) {
        out << "warning: line " << duplicate.line << " repeats the key " << duplicate.key
            << "; only its first row is used.\n";
    }
    for (const auto& hindi : report.hindiDisplay) {
        out << "warning: the Hindi text of " << hindi.key << " shows as \"" << hindi.shown
            << "\" in the legacy font; write it without the letters it lacks.\n";
    }
    // These are the same three lists that Passed() tests, so "no problems" and a passed report
    // agree. Gaps count per column: one key missing in three languages prints one line but adds 3.
    size_t problems = report.missingColumns.size() + report.gaps.size() + report.carriageReturnLines.size();
    out << source << ": " << report.keyCount << " keys, " << LocalisationSystem::ColumnCodes().size()
        << " languages: " << (problems == 0 ? "no problems" : std::to_string(problems) + " problem(s)") << ".\n";
    return out.str();
}

}  // namespace huefall
