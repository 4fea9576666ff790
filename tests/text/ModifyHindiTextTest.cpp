/*
 * Checks the conversion of Unicode Hindi to the legacy font's text, and the table that drives it.
 * Most tests hand a list of input and expected output to ExpectConversions, which converts each
 * input and compares the result. The last two tests look underneath: one calls the single
 * replacement step on UTF-16 text, the other compares the table's rows with each other. No state
 * is kept between tests, so a failing row points at the table or at the steps around it.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/ModifyHindiText.h"

namespace huefall {
namespace {

// The legacy side spells glyph codes, not letters: in "deZ" for कर्म, d is क, e is म and Z is the
// reph, which comes last although र् is typed before म.
struct Case {
    const char* unicode;
    const char* legacy;
};

// Uses EXPECT, so a wrong row does not hide the rows after it, and the trace names the input that
// failed.
void ExpectConversions(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unicode);
        EXPECT_EQ(ModifyHindiText::UnicodeToKrutiDev(std::string(c.unicode)), c.legacy);
    }
}

TEST(ModifyHindiText, ConvertsTheReferenceExamples) {
    ExpectConversions({
        {"हिन्दी", "fgUnh"},
        {"कर्म", "deZ"},
        {"धर्मों", "/keksaZ"},
        {"प्रिय", "f\u00E7;"},
        {"स्थिति", "fLFkfr"},
        {"स\u095Cक", "lM+d"},               // precomposed nukta letter
        {"स\u0921\u093Cक", "lM+d"},         // consonant and nukta sign
        {"\u0958लम", "dye"},
        {"\u0915\u093Cलम", "dye"},
        {"'अ'", "\u005E\u0076\u002A"},
        {"\"अ\"", "\u00DF\u0076\u00DE"},
        {"", ""},
    });
}

// Without reph handling र् becomes the full letter and a visible virama, j~, where कर्म elsewhere
// gives deZ.
TEST(ModifyHindiText, LeavesARephAtTheStartInPlace) {
    ExpectConversions({
        {"र्क", "j~d"},        // first reph at position 0: no reph handling at all
        {"र्कर्म", "j~dj~e"},  // ... not even for a later one
    });
}

// Words and sentences of our own, one block per group of table rows.
TEST(ModifyHindiText, ConvertsPunctuationQuotesAndVirama) {
    // A virama before a space stays visible, so क् gives d~, while before a consonant क् becomes
    // the half form D, as in क्या.
    ExpectConversions({
        {"नमस्ते।", "ueLrsA"},
        {"क्या (तुम) तैयार हो?", "D;k \u00BCrqe\u00BD rS;kj gks\\"},
        {"अ-ब, क=ख.", "v&c] d\u00BE[k-"},
        {"{क}", "\u00BFd\u00C0"},
        {"\u2018नमस्ते\u2019", "^ueLrs*"},
        {"\u201Cनमस्ते\u201D", "\u00DEueLrs\u00DF"},
        {"\u0970 \u00B5", "\u0152 &"},
        {"क् ख", "d~ [k"},
    });
}

// Only Devanagari digits are converted; ASCII digits pass through, as the 10 of "10x" does.
TEST(ModifyHindiText, ConvertsDigitsAndTheLetterX) {
    ExpectConversions({
        {"२०२४", "\u201E\u00E5\u201E\u2020"},
        {"१३५६७८९", "\u0192\u2026\u2021\u02C6\u2030\u0160\u2039"},
        {"10x", "10\u00DB"},
    });
}

// Both spellings of a nukta letter must give the same text. ड़ and ढ़ keep the nukta as a +, while
// ज़, ख़ and ग़ come out as the plain letters t, [k and x.
TEST(ModifyHindiText, ConvertsNuktaLetters) {
    ExpectConversions({
        {"\u095Bरूरी", "t:jh"},
        {"\u091C\u093Cरूरी", "t:jh"},
        {"\u0959ुश", "[kq'k"},
        {"\u095A\u095Bल", "xty"},
        {"प\u095Dना", "i<+uk"},
        {"\u095B्यादा", "T;knk"},
        {"\u095E्लैट", "\u00B6ySV"},
        {"\u095F \u0931 \u0929", "; j u"},
    });
}

TEST(ModifyHindiText, ConvertsConjunctsAndRaForms) {
    ExpectConversions({
        {"पत्ता", "i\u00D9kk"},      {"सत्त्व", "l\u00D9o"},     {"भक्त", "HkDr"},
        {"शक्ति", "'kfDr"},          {"दृश्य", "\u2013';"},      {"कृपया", "\u2014i;k"},
        {"चिह्न", "fp\u00E0"},       {"ह्य", "\u00E1"},          {"हृदय", "\u00E2n;"},
        {"ब्राह्मण", "czk\u00E3.k"}, {"ह्रास", "\u00BAzkl"},     {"उद्देश्य", "m\u00EDs';"},
        {"लक्ष्मी", "y{eh"},         {"परीक्षा", "ijh{kk"},      {"पत्र", "i="},
        {"ज्ञान", "Kku"},            {"नाट्य", "ukV\u00EE"},     {"विद्या", "fo|k"},
        {"द्वार", "}kj"},            {"श्रम", "Je"},             {"ट्रक", "V\u00AAd"},
        {"ड्रम", "M\u00AAe"},        {"राष्ट्र", "jk\"V\u00AA"}, {"क्रम", "\u00D8e"},
        {"प्रकार", "\u00E7dkj"},     {"ग्राम", "xzke"},          {"रुपया", "#i;k"},
        {"रूप", ":i"},
    });
}

// Some vowels are spelled in pieces: औ is v, the glyph of अ, followed by the signs k and S.
TEST(ModifyHindiText, ConvertsIndependentVowels) {
    ExpectConversions({
        {"ओस", "vksl"}, {"औरत", "vkSjr"}, {"आम", "vke"},   {"अब", "vc"},
        {"ईख", "bZ[k"}, {"इधर", "b/kj"},  {"उधर", "m/kj"}, {"ऊन", "\u00C5u"},
        {"ऐसा", ",slk"}, {"एक", ",d"},    {"ऋषि", "_f\"k"},
    });
}

// Many full letters end in the stroke k, and the half form drops it: ध is /k, so ध्यान begins with
// / alone.
TEST(ModifyHindiText, ConvertsConsonantsAndHalfForms) {
    ExpectConversions({
        {"घर", "?kj"},      {"झरना", ">juk"},     {"ठंडा", "BaMk"},     {"ढोल", "<ksy"},
        {"ङ ञ ळ", "\u00B3 \u00A5 G"},             {"कुछ", "dqN"},       {"बच्चा", "cPpk"},
        {"घण्टा", "?k.Vk"}, {"पथ्य", "iF;"},      {"ध्यान", "/;ku"},    {"प्यार", "I;kj"},
        {"ब्याज", "C;kt"},  {"सभ्य", "lH;"},      {"सम्मान", "lEeku"},  {"शय्या", "'k\u00B8;k"},
        {"कल्पना", "dYiuk"}, {"व्यस्त", "O;Lr"},   {"चैन", "pkSu"},      {"ख्याल", "[;ky"},
        {"भाग्य", "HkkX;"}, {"ज्यादा", "T;knk"},  {"पट्टी", "i\u00EAh"}, {"चिट्ठी", "fp\u00EBh"},
        {"अड्डा", "v\u00ECk"}, {"गड्ढा", "x\u00EFk"}, {"युद्ध", ";q)"},
        {"पक्का", "iDdk"},  // क्क never matches: क् and क come first
    });
}

TEST(ModifyHindiText, ConvertsVowelSignsAndNasals) {
    ExpectConversions({
        {"क\u0949\u095Eी", "d\u201AQh"}, {"\u0911\u095E", "v\u201AQ"}, {"कोई", "dksbZ"}, {"कौन", "dkSu"},
        {"सूरज", "lwjt"}, {"पे\u095C", "isM+"}, {"हैं", "gSa"},   {"आँख", "vk\u00A1[k"},
        {"दुःख", "nq%[k"}, {"सोऽहम्", "lks\u00B7gE"}, {"क\u0945मरा", "dWejk"}, {"गृह", "x`g"},
    });
}

// The reph Z passes the consonant and its vowel sign: पर्दा gives i, then n and k for दा, then Z.
// In मूर्ति the short i also moves, to the front of its consonant, so the syllable reads f, r, Z.
TEST(ModifyHindiText, MovesTheRephAfterItsSyllable) {
    ExpectConversions({
        {"पर्दा", "inkZ"},       {"दर्शन", "n'kZu"}, {"आशीर्वाद", "vk'khokZn"},
        {"कार्य", "dk;Z"},       {"मूर्ति", "ewfrZ"},
        {"स्तर पूरा हुआ!", "Lrj iwjk gqvk!"},
    });
}

// Input the conversion leaves undefined gets a defined, harmless result.
TEST(ModifyHindiText, HandlesUnpairedQuotesAndALeadingShortI) {
    // Straight quotes alternate between opening and closing, so the third one in the third row
    // opens again. A short i with no consonant before it has nothing to move past and stays where
    // it is.
    ExpectConversions({
        {"'अ", "^v"},
        {"\"अ", "\u00DFv"},
        {"'अ' 'ब", "^v* ^c"},
        {"िक", "fd"},
        {"ि", "f"},
    });
}

TEST(ModifyHindiText, PassesOtherCharactersThrough) {
    ExpectConversions({
        {"Level 12!", "Level 12!"},  // letters other than x are not converted (they are glyphs there)
        {"\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82"},
        {"\xC3", "\uFFFD"},  // malformed UTF-8 is replaced, never passed on broken
    });
}

// The search takes the leftmost match and stops there: in "aaa" the first two letters become b and
// the last stays. Text without a match comes back unchanged.
TEST(ModifyHindiText, ReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(ModifyHindiText::ReplaceFirstOccurrence(u"a-b-c", u"-", u"+"), u"a+b-c");
    EXPECT_EQ(ModifyHindiText::ReplaceFirstOccurrence(u"abc", u"x", u"+"), u"abc");
    EXPECT_EQ(ModifyHindiText::ReplaceFirstOccurrence(u"aaa", u"aa", u"b"), u"ba");
}

// The table's order is what makes it correct: nothing a row writes may be found by a later row,
// and no row may find its own output (the repeat-while-found loop would never end).
TEST(ModifyHindiText, TableRowsNeverFeedLaterRows) {
    const auto& find = ModifyHindiText::hindiStrings;
    const auto& put = ModifyHindiText::englishStrings;
    for (size_t i = 0; i < ModifyHindiText::kRowCount; ++i) {
        // An empty search string is found in every text, so it would make the comparison below
        // meaningless.
        ASSERT_FALSE(find[i].empty()) << "row " << i;
        for (size_t j = i; j < ModifyHindiText::kRowCount; ++j) {
            EXPECT_EQ(put[i].find(find[j]), std::u16string_view::npos) << "row " << i << " feeds row " << j;
        }
    }
    // The loop above lets a repeated row pass, since it compares outputs with searches and not
    // searches with each other. This pins the two equal rows by number, so a row inserted between
    // them shows up here.
    EXPECT_EQ(find[16], find[168]);
    EXPECT_EQ(put[16], put[168]);
}

}  // namespace
}  // namespace huefall
