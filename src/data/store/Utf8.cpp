#include "data/store/Utf8.h"

#include <cstdint>

namespace huefall {
namespace {

// Length of the sequence a lead byte opens and the range its second byte must fall in, or 0.
struct Lead {
    int length;
    std::uint8_t low;
    std::uint8_t high;
};

Lead LeadOf(std::uint8_t b) {
    if (b < 0x80) return {1, 0, 0};
    if (b >= 0xc2 && b <= 0xdf) return {2, 0x80, 0xbf};
    if (b == 0xe0) return {3, 0xa0, 0xbf};               // no overlong three-byte forms
    if (b == 0xed) return {3, 0x80, 0x9f};               // no surrogates
    if (b >= 0xe1 && b <= 0xef) return {3, 0x80, 0xbf};
    if (b == 0xf0) return {4, 0x90, 0xbf};               // no overlong four-byte forms
    if (b >= 0xf1 && b <= 0xf3) return {4, 0x80, 0xbf};
    if (b == 0xf4) return {4, 0x80, 0x8f};               // nothing above U+10FFFF
    return {0, 0, 0};
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        Lead lead = LeadOf(static_cast<std::uint8_t>(text[i]));
        if (lead.length == 0 || i + static_cast<std::size_t>(lead.length) > text.size()) return false;
        for (int k = 1; k < lead.length; ++k) {
            auto b = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            std::uint8_t low = k == 1 ? lead.low : 0x80;
            std::uint8_t high = k == 1 ? lead.high : 0xbf;
            if (b < low || b > high) return false;
        }
        i += static_cast<std::size_t>(lead.length);
    }
    return true;
}

}  // namespace huefall
