/*
 * Checks that JSON text is parsed only up to a given nesting depth, with generated and handwritten
 * texts on both sides of the limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/JsonNesting.h"

namespace engine {
namespace {

// Wraps the inside text in depth pairs of open and close, so depth 3 with brackets gives [[[1]]].
std::string Nested(int depth, const char* open, const char* close, const std::string& inside = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inside;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonNesting, TheOutermostValueCountsAsOneLevel) {
    using nlohmann::json;
    // A bare number opens no bracket, so it passes even with a limit of 0.
    EXPECT_EQ(ParseJsonNestedAtMost<json>("7", 0), 7);
    EXPECT_EQ(ParseJsonNestedAtMost<json>(Nested(3, "[", "]"), 3), json::parse("[[[1]]]"));
    EXPECT_THROW(ParseJsonNestedAtMost<json>(Nested(4, "[", "]"), 3), JsonTooDeep);
    EXPECT_EQ(ParseJsonNestedAtMost<json>(Nested(3, "{\"a\":", "}"), 3)["a"]["a"]["a"], 1);
    EXPECT_THROW(ParseJsonNestedAtMost<json>(Nested(4, "{\"a\":", "}"), 3), JsonTooDeep);
    // Objects and lists together, siblings do not add up.
    EXPECT_NO_THROW(ParseJsonNestedAtMost<json>(R"({"a":[{"b":1}],"c":[{"d":2}]})", 3));
    // Outer object, list, object and the empty list make four levels; an empty list counts too.
    EXPECT_THROW(ParseJsonNestedAtMost<json>(R"({"a":[{"b":1}],"c":[{"d":[]}]})", 3), JsonTooDeep);
}

TEST(JsonNesting, RefusesDeepTextWithoutBuildingIt) {
    EXPECT_THROW(ParseJsonNestedAtMost<nlohmann::ordered_json>(Nested(100000, "[", "]"), 8), JsonTooDeep);
    // Deep and broken: refused for its depth as soon as the depth is passed.
    EXPECT_THROW(ParseJsonNestedAtMost<nlohmann::json>(std::string(100000, '['), 8), JsonTooDeep);
    // Within the limit, the parser's own exceptions come through unchanged.
    EXPECT_THROW(ParseJsonNestedAtMost<nlohmann::json>("[1,", 8), nlohmann::json::parse_error);
    EXPECT_THROW(ParseJsonNestedAtMost<nlohmann::json>("[1e999]", 8), nlohmann::json::out_of_range);
}

}  // namespace
}  // namespace engine
