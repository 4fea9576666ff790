#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/crypto/Bytes.h"

namespace huefall::test {

// One row of a tab-separated known-answer file, by column name.
using VectorRow = std::map<std::string, std::string>;

// Reads HUEFALL_VECTORS/<file>: "#" lines are comments; the columns are named by the first other
// line or by a comment holding tab-separated names.
// A missing or malformed file fails the calling test through the returned error text.
struct VectorTable {
    std::vector<VectorRow> rows;
    std::string error;
};
VectorTable ReadVectorTable(const std::string& file);

Bytes FromHex(const std::string& hex);
std::string ToHex(const Bytes& bytes);

}  // namespace huefall::test
