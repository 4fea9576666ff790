/*
 * Maps a font name, a digit or a language to one of nine fixed slots. Find and ForLanguage give an
 * index, and Get turns it into the slot's data; the -1 of a failed Find, handed to Get, yields the
 * Latin slot.
 */
#include "text/FontSlots.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace huefall {
namespace {

// The position of a row is its slot number. ForLanguage and the special spelling in Find repeat
// these positions as plain numbers, so moving a row means changing them too.
constexpr std::array<FontSlots::Slot, FontSlots::kCount> kSlots = {{
    {"Latin", "Noto Sans", "Latn", "en", false},
    {"Telugu", "Noto Sans Telugu", "Telu", "te", false},
    {"Hindi", "Noto Sans Devanagari", "Deva", "hi", true},
    {"Malayalam", "Noto Sans Malayalam", "Mlym", "ml", false},
    {"Gujarati", "Noto Sans Gujarati", "Gujr", "gu", false},
    {"Bengali", "Noto Sans Bengali", "Beng", "bn", false},
    {"Kannada", "Noto Sans Kannada", "Knda", "kn", false},
    {"Marathi", "Noto Sans Devanagari", "Deva", "mr", false},
    {"Tamil", "Noto Sans Tamil", "Taml", "ta", false},
}};

}  // namespace

const FontSlots::Slot& FontSlots::Get(int slot) {
    return slot >= 0 && slot < kCount ? kSlots[static_cast<size_t>(slot)] : kSlots[0];
}

int FontSlots::Find(std::string_view name) {
    if (name.empty()) return 0;
    // "0" to "8" match here; "9" and "12" go on to the name search and end as -1.
    if (name.size() == 1 && name[0] >= '0' && name[0] < '0' + kCount) return name[0] - '0';
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // std::tolower is undefined for negative values, which a plain char of UTF-8
                   // text can hold.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    // The row is spelt "Gujarati", so the loop below would not match this form.
    if (same(name, "Gujrati")) return 4;  // the language's name in the game's own spelling
    for (int i = 0; i < kCount; ++i) {
        if (same(kSlots[static_cast<size_t>(i)].name, name)) return i;
    }
    return -1;
}

int FontSlots::ForLanguage(GameEnums::Language language) {
    using L = GameEnums::Language;
    switch (language) {
        case L::Telugu: return 1;
        case L::Hindi: return 2;
        case L::Malayalam: return 3;
        case L::Gujrati: return 4;
        case L::Bengali: return 5;
        case L::Kannada: return 6;
        case L::Marathi: return 7;
        case L::Tamil: return 8;
        default: return 0;
    }
}

}  // namespace huefall
