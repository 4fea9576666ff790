// GCC 12 reports a false "may be used uninitialized" inside <regex> under the sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "text/CSVFileLoader.h"

#include <regex>

#include "engine/Resources.h"

namespace huefall {
namespace {

// A comma followed by an even number of quotes up to the end of the line: one outside quotes.
const std::regex& FieldSplitter() {
    static const std::regex splitter(R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re", std::regex::ECMAScript);
    return splitter;
}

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

// std::regex matches recursively, one stack frame per character: past this many commas and
// quotes a line is split by counting quotes instead, which finds exactly the same commas.
constexpr size_t kRegexMarkLimit = 4096;

// Like a regular-expression split: the text between matches, a trailing empty field included.
// The expression tells quotes from all other characters and matches commas only, so it runs over
// the line's commas and quotes alone: the same commas match, and the cost no longer grows with
// the square of the text's length (as the expression's backtracking does on whole lines).
std::vector<std::string> CSVFileLoader::SplitFields(const std::string& line) {
    std::string marks;
    std::vector<size_t> original;  // position in line of each mark
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',' || line[i] == '"') {
            marks += line[i];
            original.push_back(i);
        }
    }
    if (marks.size() > kRegexMarkLimit) return SplitAtEvenQuotes(line);
    std::vector<std::string> fields;
    size_t from = 0;
    for (std::sregex_iterator it(marks.begin(), marks.end(), FieldSplitter()), end; it != end; ++it) {
        size_t at = original[static_cast<size_t>(it->position())];
        fields.emplace_back(line, from, at - from);
        from = at + 1;
    }
    fields.emplace_back(line, from);
    return fields;
}

// A comma splits when an even number of quotes follows it up to the end of the line.
std::vector<std::string> CSVFileLoader::SplitAtEvenQuotes(const std::string& line) {
    std::vector<size_t> cuts;
    size_t quotesAfter = 0;
    for (size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') ++quotesAfter;
        if (line[i] == ',' && quotesAfter % 2 == 0) cuts.push_back(i);
    }
    std::vector<std::string> fields;
    size_t from = 0;
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        fields.emplace_back(line, from, *it - from);
        from = *it + 1;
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
