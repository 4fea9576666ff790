/*
 * Converts between UTF-8, code points and UTF-16, putting U+FFFD in place of malformed input
 * instead of failing. Text is decoded one code point at a time by DecodeOne, and ToUtf16 builds on
 * that; in the other direction ToUtf8 joins surrogate pairs and lets Append do the encoding.
 */
#include "data/store/Utf8.h"

namespace huefall {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one code point at `pos` and advances it; rejects overlong forms and surrogates.
char32_t DecodeOne(std::string_view s, size_t& pos) {
    auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so it is read again as the next lead: C3 41 gives
        // U+FFFD and then "A".
        if (pos >= s.size() || !IsContinuation(static_cast<unsigned char>(s[pos]))) return kReplacement;
        value = (value << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so the whole sequence becomes one
    // U+FFFD.
    if (value < minimum || value > 0x10FFFF || surrogate) return kReplacement;
    return value;
}

}  // namespace

std::vector<char32_t> Utf8::CodePoints(std::string_view utf8) {
    std::vector<char32_t> out;
    // Each code point uses at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) out.push_back(DecodeOne(utf8, pos));
    return out;
}

void Utf8::Append(std::string& utf8, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
        utf8 += static_cast<char>(0xC0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (cp >> 18));
        utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf8::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (char32_t cp : CodePoints(utf8)) {
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 leaves 0xF600 here: its top bits 0x3D give D83D and its low ten bits 0x200
            // give DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (cp >> 10));
            out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
        }
    }
    return out;
}

std::string Utf8::ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A single unit needs at most three bytes, and a pair needs four for its two units.
    out.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // Advancing i takes the low half along, so the loop does not encode it again.
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00));
        } else {
            Append(out, unit);  // a lone surrogate becomes U+FFFD in Append
        }
    }
    return out;
}

}  // namespace huefall
