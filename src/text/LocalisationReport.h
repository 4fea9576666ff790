#pragma once
#include <string>
#include <vector>

namespace huefall {

// Findings of LocalisationCheck over one localisation table.
struct LocalisationReport {
    struct Gap {
        std::string key;
        std::string code;
        bool empty = false;  // false: the column has no entry for the key at all
    };
    struct Duplicate {
        std::string key;
        int line = 0;  // 1-based; this row is ignored, the first one wins
    };
    struct HindiDisplay {
        std::string key;
        std::string shown;  // what the legacy font draws
    };

    std::vector<std::string> missingColumns;
    std::vector<Gap> gaps;
    std::vector<int> carriageReturnLines;
    std::vector<Duplicate> duplicates;       // warnings
    std::vector<HindiDisplay> hindiDisplay;  // warnings
    size_t keyCount = 0;

    bool Passed() const { return missingColumns.empty() && gaps.empty() && carriageReturnLines.empty(); }
};

}  // namespace huefall
