#include "text/ModifyHindiText.h"

#include "data/store/Utf8.h"

namespace huefall {
namespace {

constexpr char16_t kShortI = 0x093F;
constexpr char16_t kVirama = 0x094D;
constexpr std::u16string_view kRaVirama = u"\x0930\x094D";

// Consonant + nukta sign -> the precomposed letter, so both spellings convert alike.
constexpr std::array<std::pair<std::u16string_view, char16_t>, 10> kNuktaLetters = {{
    {u"\x0915\x093C", 0x0958}, {u"\x0916\x093C", 0x0959}, {u"\x0917\x093C", 0x095A},
    {u"\x091C\x093C", 0x095B}, {u"\x0921\x093C", 0x095C}, {u"\x0922\x093C", 0x095D},
    {u"\x0928\x093C", 0x0929}, {u"\x092B\x093C", 0x095E}, {u"\x092F\x093C", 0x095F},
    {u"\x0930\x093C", 0x0931},
}};

// What the reph carries with it past its consonant: vowel signs, nasal signs and the colon.
bool FollowsRephSyllable(char16_t c) {
    switch (c) {
        case 0x093E: case 0x093F: case 0x0940: case 0x0941: case 0x0942: case 0x0943:
        case 0x0947: case 0x0948: case 0x094B: case 0x094C: case 0x0902: case u':':
        case 0x0901: case 0x0945:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::u16string ModifyHindiText::ReplaceFirstOccurrence(std::u16string_view source, std::u16string_view find,
                                                       std::u16string_view replace) {
    std::u16string out(source);
    size_t at = out.find(find);
    if (at != std::u16string::npos) out.replace(at, find.size(), replace);
    return out;
}

void ModifyHindiText::ReplaceAll(std::u16string& text, std::u16string_view find, std::u16string_view replace) {
    if (find.empty()) return;
    std::u16string out;
    size_t from = 0;
    for (size_t at = text.find(find); at != std::u16string::npos; at = text.find(find, from)) {
        out.append(text, from, at - from).append(replace);
        from = at + find.size();
    }
    if (from == 0) return;
    out.append(text, from, std::u16string::npos);
    text = std::move(out);
}

// Quotes pair up from the left; a last quote without partner becomes an opening one.
void ModifyHindiText::PairQuotes(std::u16string& text, char16_t quote, char16_t opening, char16_t closing) {
    const std::u16string_view find(&quote, 1);
    while (text.find(quote) != std::u16string::npos) {
        text = ReplaceFirstOccurrence(text, find, std::u16string_view(&opening, 1));
        text = ReplaceFirstOccurrence(text, find, std::u16string_view(&closing, 1));
    }
}

void ModifyHindiText::FoldNukta(std::u16string& text) {
    for (const auto& [pair, letter] : kNuktaLetters) ReplaceAll(text, pair, std::u16string_view(&letter, 1));
}

// The short i is written before its whole consonant cluster, as the letter f. Every replacement
// here keeps the length, so positions stay valid. A sign with nothing in front stays where it is.
void ModifyHindiText::MoveShortI(std::u16string& text) {
    for (size_t at = text.find(kShortI); at != std::u16string::npos; at = text.find(kShortI, at)) {
        if (at == 0) {
            text[0] = u'f';
            at = 1;
            continue;
        }
        size_t q = at - 1;
        const char16_t c = text[q];
        ReplaceAll(text, std::u16string{c, kShortI}, std::u16string{u'f', c});
        while (q >= 2 && text[q - 1] == kVirama) {
            const char16_t d = text[q - 2];
            ReplaceAll(text, std::u16string{d, kVirama, u'f'}, std::u16string{u'f', d, kVirama});
            q -= 2;
        }
        at = q + 1;
    }
}

// The reph (ra + virama before a consonant) is written after its syllable, as the letter Z.
// Each pass removes one ra, so the loop ends. A text that starts with the reph is left alone.
void ModifyHindiText::MoveReph(std::u16string& text) {
    text += u"  ";
    for (size_t at = text.find(kRaVirama); at != std::u16string::npos && at > 0; at = text.find(kRaVirama)) {
        std::u16string syllable(1, text[at + 2]);
        for (size_t k = at + 3; k < text.size() && FollowsRephSyllable(text[k]); ++k) syllable += text[k];
        ReplaceAll(text, std::u16string(kRaVirama) + syllable, syllable + u'Z');
    }
    for (int i = 0; i < 2 && !text.empty() && text.back() == u' '; ++i) text.pop_back();
}

void ModifyHindiText::ApplyTable(std::u16string& text) {
    for (size_t i = 0; i < kRowCount; ++i) {
        while (text.find(hindiStrings[i]) != std::u16string::npos) ReplaceAll(text, hindiStrings[i], englishStrings[i]);
    }
}

std::u16string ModifyHindiText::UnicodeToKrutiDev(std::u16string text) {
    PairQuotes(text, u'\'', u'^', u'*');
    PairQuotes(text, u'"', 0x00DF, 0x00DE);
    FoldNukta(text);
    MoveShortI(text);
    MoveReph(text);
    ApplyTable(text);
    return text;
}

std::string ModifyHindiText::UnicodeToKrutiDev(std::string_view unicodeSubstring) {
    return Utf8::ToUtf8(UnicodeToKrutiDev(Utf8::ToUtf16(unicodeSubstring)));
}

}  // namespace huefall
