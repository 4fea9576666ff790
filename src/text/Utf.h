#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace huefall {

// UTF-8 <-> UTF-16 for the Devanagari conversion, which compares UTF-16 code units.
// Malformed input never throws: each bad sequence becomes U+FFFD.
class Utf {
public:
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    static std::vector<char32_t> CodePoints(std::string_view utf8);
    static void Append(std::string& utf8, char32_t codePoint);
};

}  // namespace huefall
