// The localisation table as the game reads it: a language's column, line by line.
#include <algorithm>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "text/CSVFileLoader.h"
#include "text/LocalisationSystem.h"

using huefall::CSVFileLoader;
using huefall::fuzz::Check;

namespace {
// The table format's own rule: a comma splits where the rest of the line holds an even number of
// quotes. Quadratic, so only for lines of moderate length.
std::vector<std::string> SplitByDefinition(const std::string& line) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',' && std::count(line.begin() + static_cast<long>(i), line.end(), '"') % 2 == 0) {
            fields.emplace_back(line, from, i - from);
            from = i + 1;
        }
    }
    fields.emplace_back(line, from);
    return fields;
}
}  // namespace

int FuzzCsv(const std::uint8_t* data, std::size_t size) {
    CSVFileLoader loader;
    loader.csvFile = std::string(huefall::fuzz::AsText(data, size));
    for (std::string_view code : huefall::LocalisationSystem::ColumnCodes()) {
        huefall::TextTable table = loader.GetDictionaryValues(code);
        for (const auto& [key, text] : table) Check(table.Find(key) != nullptr, "A table lost its key " + key);
    }
    // The one-pass split must cut every line where the format's rule does.
    for (const std::string& line : loader.Lines()) {
        if (line.size() > 2048) continue;
        Check(CSVFileLoader::SplitFields(line) == SplitByDefinition(line), "The field split breaks the rule on the line: " + line);
    }
    return 0;
}
