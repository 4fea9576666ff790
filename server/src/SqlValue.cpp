/*
 * Converts a result cell to the type the caller wants, whichever alternative the variant holds, so
 * callers need not know how the database stored the column.
 */
#include "SqlValue.h"

#include <charconv>

namespace huefall::server {

std::int64_t AsInt(const SqlValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return static_cast<std::int64_t>(*d);
    if (const auto* s = std::get_if<std::string>(&value)) {
        std::int64_t out = 0;
        // Stops at the first character that does not belong to the number: "42abc" gives 42, "abc"
        // leaves the 0.
        std::from_chars(s->data(), s->data() + s->size(), out);
        return out;
    }
    return 0;
}

double AsDouble(const SqlValue& value) {
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (const auto* s = std::get_if<std::string>(&value)) {
        // stod throws both for text without a number and for one out of range.
        try {
            return std::stod(*s);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string AsText(const SqlValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    // Writes six decimals, so 0.5 becomes "0.500000".
    if (const auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    return {};
}

bool IsNull(const SqlValue& value) { return std::holds_alternative<std::nullptr_t>(value); }

}  // namespace huefall::server
