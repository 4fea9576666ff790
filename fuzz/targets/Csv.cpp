// The localisation table as the game reads it: a language's column, line by line.
#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "text/CSVFileLoader.h"
#include "text/LocalisationSystem.h"

using huefall::CSVFileLoader;
using huefall::fuzz::Check;

int FuzzCsv(const std::uint8_t* data, std::size_t size) {
    CSVFileLoader loader;
    loader.csvFile = std::string(huefall::fuzz::AsText(data, size));
    for (std::string_view code : huefall::LocalisationSystem::ColumnCodes()) {
        huefall::TextTable table = loader.GetDictionaryValues(code);
        for (const auto& [key, text] : table) Check(table.Find(key) != nullptr, "A table lost its key " + key);
    }
    // The regular expression and the quote count must cut every line at the same commas.
    for (const std::string& line : loader.Lines()) {
        Check(CSVFileLoader::SplitFields(line) == CSVFileLoader::SplitAtEvenQuotes(line),
              "The two field splits disagree on the line: " + line);
    }
    return 0;
}
