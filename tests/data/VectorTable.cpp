/*
 * Reads tab-separated test vectors into rows keyed by column name, and converts between bytes and
 * hex text. Each line is split into cells, the first usable one fixes the columns, and each later
 * one must have the same number of cells. File problems come back in the table's error text, while
 * an odd hex length throws.
 */
#include "data/VectorTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace huefall::test {
namespace {

// getline yields nothing after a final tab, so the last empty cell is added by hand: "a<TAB>"
// gives "a" and "", which keeps the cell count right.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

}  // namespace

VectorTable ReadVectorTable(const std::string& file) {
    VectorTable table;
    std::ifstream in(std::string(HUEFALL_VECTORS) + "/" + file);
    if (!in) {
        table.error = "cannot open " + file;
        return table;
    }
    std::vector<std::string> columns;
    std::string line;
    while (std::getline(in, line)) {
        // Column names come from the first line that is not a comment, or from a "# a<TAB>b" comment.
        bool namingComment = columns.empty() && line.rfind("# ", 0) == 0 && line.find('\t') != std::string::npos;
        // Without this the first column would be named "# a" instead of "a".
        if (namingComment) line = line.substr(2);
        if (line.empty() || (line[0] == '#' && !namingComment)) continue;
        auto cells = SplitTabs(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        // This check also keeps columns[i] in range below. Rows read before the bad one stay in
        // the table, so callers must look at error first.
        if (cells.size() != columns.size()) {
            table.error = file + ": a row has " + std::to_string(cells.size()) + " cells, not " +
                          std::to_string(columns.size()) + ": " + line;
            return table;
        }
        VectorRow row;
        for (std::size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
        table.rows.push_back(std::move(row));
    }
    if (table.rows.empty()) table.error = file + " holds no rows";
    return table;
}

Bytes FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd hex length");
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The high half of each byte comes first, in lower case: 0xA5 gives "a5".
std::string ToHex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (auto b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

}  // namespace huefall::test
