/*
 * Checks UTF-8 handling at the byte level: validation, decoding to code points, conversion to and
 * from UTF-16, and encoding of single code points. Malformed input is refused by IsValid, while
 * the decoding and encoding functions put U+FFFD in its place. Byte escapes keep the inputs
 * independent of the encoding of the source text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/Utf8.h"

namespace huefall {
namespace {

// The edges of the range are here: f4 8f bf bf is U+10FFFF, the last code point, and ed 9f bf is
// U+D7FF, the last one before the surrogates.
TEST(Utf8, AcceptsWellFormedText) {
    for (const char* good : {"", "plain ASCII", "caf\xc3\xa9", "\xe0\xa4\x97\xe0\xa5\x87\xe0\xa4\x82\xe0\xa4\xa6",
                             "\xef\xbb\xbf{}", "\xf0\x9f\x8e\x88", "\xf4\x8f\xbf\xbf", "\xed\x9f\xbf"}) {
        EXPECT_TRUE(Utf8::IsValid(good)) << good;
    }
}

// c0 af is an overlong form of '/', ed a0 80 encodes the surrogate U+D800, and f4 90 80 80 would
// be U+110000, one past the end.
TEST(Utf8, RefusesMalformedText) {
    for (const char* bad : {"\x80", "\xbf", "\xc0\xaf", "\xc1\xbf", "\xc3", "\xc3(", "\xe0\x80\xaf", "\xe0\xa4",
                            "\xed\xa0\x80", "\xf0\x80\x80\xaf", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xfe",
                            "\xff", "ok\xe2\x82"}) {
        EXPECT_FALSE(Utf8::IsValid(bad)) << testing::PrintToString(std::string(bad));
    }
}

// Decoding as the text code uses it: each malformed sequence is one U+FFFD, good text round-trips.
TEST(Utf8, DecodesAndReplacesMalformedSequences) {
    struct Case {
        const char* text;
        std::vector<char32_t> codePoints;
    };
    for (const Case& c : std::vector<Case>{{"", {}},
                                           {"a\xc3\xa9", {U'a', 0xE9}},
                                           {"\xe0\xa4\xb9", {0x939}},
                                           {"\xf0\x9f\x8e\x88", {0x1F388}},
                                           {"\xc0\xaf", {0xFFFD}},
                                           {"\xed\xa0\x80", {0xFFFD}},
                                           {"\xc3(", {0xFFFD, U'('}},
                                           {"\xff", {0xFFFD}}}) {
        EXPECT_EQ(Utf8::CodePoints(c.text), c.codePoints) << testing::PrintToString(std::string(c.text));
    }
}

TEST(Utf8, ConvertsToUtf16AndBack) {
    for (const char* text : {"plain", "caf\xc3\xa9", "\xe0\xa4\xb9\xe0\xa4\xbf", "\xf0\x9f\x8e\x88 ok"}) {
        EXPECT_EQ(Utf8::ToUtf8(Utf8::ToUtf16(text)), text);
    }
    // 0x1F388 less 0x10000 is 0xF388: its upper ten bits 0x3C give 0xD83C and its lower ten bits
    // 0x388 give 0xDF88.
    EXPECT_EQ(Utf8::ToUtf16("\xf0\x9f\x8e\x88"), (std::u16string{0xD83C, 0xDF88}));
    EXPECT_EQ(Utf8::ToUtf8(std::u16string{0xD800, u'x'}), "\xef\xbf\xbdx");  // a lone surrogate
}

// The first four code points take one, two, three and four bytes. The surrogate and the value past
// U+10FFFF each add ef bf bd, so out ends with it twice.
TEST(Utf8, AppendEncodesEachLengthAndRefusesSurrogates) {
    std::string out;
    for (char32_t cp : {char32_t{0x41}, char32_t{0xE9}, char32_t{0x939}, char32_t{0x1F388}, char32_t{0xD800}, char32_t{0x110000}}) {
        Utf8::Append(out, cp);
    }
    EXPECT_EQ(out, "A\xc3\xa9\xe0\xa4\xb9\xf0\x9f\x8e\x88\xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
}  // namespace huefall
