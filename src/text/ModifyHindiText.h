#pragma once
#include <array>
#include <string>
#include <string_view>

namespace huefall {

// Unicode Devanagari -> the KrutiDev legacy glyph encoding, in which the short-i sign stands
// before its consonant cluster and the reph after its syllable (visual order).
class ModifyHindiText {
public:
    static constexpr size_t kRowCount = 170;
    // Entry i of englishStrings replaces entry i of hindiStrings; earlier rows take precedence.
    static const std::array<std::u16string_view, kRowCount> hindiStrings;
    static const std::array<std::u16string_view, kRowCount> englishStrings;

    static std::string UnicodeToKrutiDev(std::string_view unicodeSubstring);  // UTF-8 in and out
    static std::u16string UnicodeToKrutiDev(std::u16string text);

    // Replaces the first occurrence of `find`; returns `source` unchanged when there is none.
    static std::u16string ReplaceFirstOccurrence(std::u16string_view source, std::u16string_view find,
                                                 std::u16string_view replace);

    // Consonant + nukta sign -> the precomposed letter (the conversion's first spelling step).
    static void FoldNukta(std::u16string& text);

private:
    static void PairQuotes(std::u16string& text, char16_t quote, char16_t opening, char16_t closing);
    static void MoveShortI(std::u16string& text);
    static void MoveReph(std::u16string& text);
    static void ApplyTable(std::u16string& text);
    static void ReplaceAll(std::u16string& text, std::u16string_view find, std::u16string_view replace);
};

}  // namespace huefall
