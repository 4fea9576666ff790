/*
 * Table-driven checks of the three text parsers: each row pairs an input with the value it must
 * give, or nullopt where the whole text must be refused. One loop per table compares with
 * EXPECT_EQ, so a failing row is reported with its quoted text and the later rows still run. All
 * three tables accept surrounding white space and refuse empty text.
 */
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/TextParse.h"

namespace huefall {
namespace {

struct IntCase {
    std::string text;
    std::optional<int32_t> expected;
};

// 2147483647 is the largest int32_t, so 2147483648 must give nullopt rather than wrap or clamp.
// The bytes d9 a3 are U+0663, an Arabic-Indic digit three: a digit outside ASCII is refused.
TEST(TextParse, IntegersTakeSignDigitsAndSurroundingSpace) {
    const IntCase cases[] = {
        {"42", 42},           {"-7", -7},           {"+3", 3},          {"  12 \t", 12},
        {"\n-0\r", 0},        {"007", 7},           {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},                 {"2147483648", std::nullopt},
        {"1.5", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt},
        {"1 2", std::nullopt}, {"+-1", std::nullopt}, {"++1", std::nullopt}, {"-", std::nullopt},
        {"0x10", std::nullopt}, {"1e3", std::nullopt}, {"\xd9\xa3", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseInt32Text(c.text), c.expected) << '"' << c.text << '"';
}

struct FloatCase {
    std::string text;
    std::optional<float> expected;
};

// Exact comparison works here because each expected value, such as 0.25, is held exactly by a
// float. 1e60 is beyond the float range and must give nullopt, not infinity.
TEST(TextParse, FloatsUseAPointAndOptionalExponent) {
    const FloatCase cases[] = {
        {"2.5", 2.5f},        {"-1", -1.0f},          {" +0.25 ", 0.25f},  {".5", 0.5f},
        {"5.", 5.0f},         {"1e2", 100.0f},        {"-2.5E-1", -0.25f}, {"2,5", std::nullopt},
        {"1,000.5", std::nullopt}, {"inf", std::nullopt}, {"NaN", std::nullopt},
        {"1e60", std::nullopt}, {"0x1p3", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"1.5f", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseFloatText(c.text), c.expected) << '"' << c.text << '"';
}

struct BoolCase {
    std::string text;
    std::optional<bool> expected;
};

TEST(TextParse, BooleansAreTrueOrFalseInAnyCase) {
    const BoolCase cases[] = {
        {"true", true},   {"True", true},  {" TRUE\n", true}, {"false", false}, {"FaLsE ", false},
        {"1", std::nullopt}, {"0", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt},
        {"truee", std::nullopt}, {"t", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseBoolText(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace huefall
