#pragma once
#include <string>
#include <string_view>

namespace huefall {

// Lets a Unicode Devanagari font show KrutiDev-encoded text: maps the legacy glyph codes back to
// Unicode in logical order (short i after its cluster, reph before its syllable) for shaping.
// Codes the legacy font draws the same way map to the same Unicode (its nukta-less letters).
class KrutiDevFontAdapter {
public:
    static std::u16string ToUnicode(std::u16string_view legacy);
    static std::string ToUnicode(std::string_view legacyUtf8);  // UTF-8 in and out
};

}  // namespace huefall
