// The UTF-8 check against the decoder: they must agree on every input.
#include <cstring>

#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "data/store/Utf8.h"

using huefall::Utf8;
using huefall::fuzz::Check;

int FuzzUtf8(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = huefall::fuzz::AsText(data, size);
    std::string reencoded;
    for (char32_t codePoint : Utf8::CodePoints(text)) Utf8::Append(reencoded, codePoint);
    // Valid text decodes to itself; anything else loses its bad bytes to U+FFFD.
    Check(Utf8::IsValid(text) == (reencoded == text), "The UTF-8 check and the decoder disagree");
    Check(Utf8::IsValid(reencoded), "Decoded and encoded again, text is not UTF-8");
    Check(Utf8::ToUtf8(Utf8::ToUtf16(text)) == reencoded, "UTF-16 and code points decode differently");
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    Check(Utf8::IsValid(Utf8::ToUtf8(units)), "UTF-16 units encode to text that is not UTF-8");
    return 0;
}
