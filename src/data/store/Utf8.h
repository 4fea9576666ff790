#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace huefall {

// UTF-8 for the whole game: the store's validity check, and the decoding and encoding the text code
// needs (the Devanagari conversion compares UTF-16 code units).
// Well-formed is as RFC 3629 says: no overlong forms, no surrogates, nothing above U+10FFFF.
// Decoding never throws: each malformed sequence becomes U+FFFD.
class Utf8 {
public:
    static bool IsValid(std::string_view text);
    static std::vector<char32_t> CodePoints(std::string_view utf8);
    static void Append(std::string& utf8, char32_t codePoint);
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace huefall
