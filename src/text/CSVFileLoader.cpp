#include "text/CSVFileLoader.h"

#include <algorithm>

#include "engine/Resources.h"

namespace huefall {
namespace {

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    if (separator.empty()) return {std::string(text)};
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

}  // namespace

bool CSVFileLoader::LoadCSV() {
    auto text = engine::Resources::LoadText(kResourceName);
    csvFile = text.value_or("");
    return text.has_value();
}

std::vector<std::string> CSVFileLoader::Lines() const {
    return SplitAt(csvFile, std::string_view(&lineSeparator, 1));
}

std::vector<std::string> CSVFileLoader::HeaderFields() const {
    std::string_view text(csvFile);
    std::string_view separator = fieldSeprator.empty() ? std::string_view(",") : fieldSeprator.front();
    return SplitAt(text.substr(0, text.find(lineSeparator)), separator);
}

int CSVFileLoader::ColumnIndex(std::string_view attributeId) const {
    auto header = HeaderFields();
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i].find(attributeId) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

// The table format splits a line at each comma followed by an even number of quotes up to the
// end of the line, ,(?=(?:[^"]*"[^"]*")*(?![^"]*")) as a regular expression: a comma outside
// quotes. Counting the quotes once gives the same cuts in one pass, for lines of any length; the
// expression itself backtracks to the end of the line at every comma.
std::vector<std::string> CSVFileLoader::SplitFields(const std::string& line) {
    size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAfter;
        if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.emplace_back(line, from, i - from);
            from = i + 1;
        }
    }
    fields.emplace_back(line, from);
    return fields;
}

// Leading spaces and quotes go, trailing quotes go; trailing spaces and inner "" stay as written.
std::string CSVFileLoader::CleanField(std::string_view field) {
    size_t first = field.find_first_not_of(" \"");
    if (first == std::string_view::npos) return {};
    size_t last = field.find_last_not_of('"');
    return std::string(field.substr(first, last - first + 1));
}

TextTable CSVFileLoader::GetDictionaryValues(std::string_view attributeId) const {
    TextTable table;
    const int column = ColumnIndex(attributeId);
    if (column < 0) return table;
    for (const std::string& line : Lines()) {
        auto fields = SplitFields(line);
        if (static_cast<size_t>(column) >= fields.size()) continue;
        table.Add(CleanField(fields.front()), CleanField(fields[column]));
    }
    return table;
}

}  // namespace huefall
