#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "text/TextTable.h"

namespace huefall {

// Reads the localisation table: one line per key, one column per language code.
class CSVFileLoader {
public:
    static constexpr const char* kResourceName = "localisation";

    std::string csvFile;  // the whole resource text
    char lineSeparator = '\n';
    char surround = '"';
    std::vector<std::string> fieldSeprator{","};

    // Loads the packed resource into csvFile; false (and csvFile empty) when it cannot be read.
    bool LoadCSV();

    // The table of the first column whose header contains attributeId. Re-reads the whole text.
    // A code that no header holds gives an empty table.
    TextTable GetDictionaryValues(std::string_view attributeId) const;

    // Building blocks, public for the translators' tool and for tests.
    std::vector<std::string> Lines() const;
    std::vector<std::string> HeaderFields() const;
    int ColumnIndex(std::string_view attributeId) const;  // -1 when no header field holds it
    static std::vector<std::string> SplitFields(const std::string& line);
    static std::string CleanField(std::string_view field);
};

}  // namespace huefall
