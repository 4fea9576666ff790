/*
 * Turns text into integers, floats and booleans without consulting the locale on the from_chars
 * path. The parsers first trim a view of the caller's text, and the numeric ones also drop a
 * single leading plus. A number counts only if the conversion consumes all the remaining text, and
 * failure is reported as nullopt, never as a default value.
 */
#include "data/TextParse.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <cmath>

namespace huefall {
namespace {

// Spelled out because std::isspace depends on the locale and is undefined for negative char
// values.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // Text of nothing but white space ends up empty, which the number parsers refuse.
    return text;
}

// Bytes outside A to Z pass unchanged, so accented letters must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// from_chars takes no leading "+"; a "+" before a "-" must still fail.
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5", "++5" and a lone "+" keep their plus and fail later.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<int32_t> ParseInt32Text(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The error code catches "2147483648", one past the range; the end check catches "12a", where
    // parsing stops after 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloatText(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
#if defined(__EMSCRIPTEN__)  // the browser build's C++ library has no floating-point from_chars yet
    // The same text as from_chars takes: no sign "+", no hexadecimal, the whole of it a number in range.
    if (text.front() == '+' || text.find_first_of("xX") != std::string_view::npos) return std::nullopt;
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtof leaves errno alone on success, so an old ERANGE would look like a failure of this
    // call.
    errno = 0;
    value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
#else
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
#endif
    // from_chars and strtof both accept "inf" and "nan" as numbers.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseBoolText(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace huefall
