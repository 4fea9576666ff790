#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace huefall::server {

// One value going into or coming out of a statement. Statements are written with numbered
// placeholders (?1, ?2, ...) and every outside value travels as one of these, never as SQL text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqlParams = std::vector<SqlValue>;
using SqlRow = std::vector<SqlValue>;

struct SqlResult {
    std::vector<SqlRow> rows;
    std::int64_t changes = 0;  // rows an INSERT, UPDATE or DELETE touched
};

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Readers of a result cell; a NULL reads as 0 or "".
std::int64_t AsInt(const SqlValue& value);
double AsDouble(const SqlValue& value);
std::string AsText(const SqlValue& value);
bool IsNull(const SqlValue& value);

}  // namespace huefall::server
