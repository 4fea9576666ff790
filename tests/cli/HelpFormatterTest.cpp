/*
 * Checks line wrapping case by case: lines break at spaces, runs of spaces shrink to one, and a
 * word wider than the limit stays whole.
 */
#include <gtest/gtest.h>

#include "cli/HelpFormatter.h"

namespace huefall {
namespace {

TEST(HelpFormatter, WrapsAtSpacesWithinTheWidth) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* wrapped;
    };
    // The width is inclusive: "a bb" fills 4 exactly.
    for (const Case& c : {Case{"", 10, ""}, Case{"one", 10, "one"}, Case{"a bb ccc", 4, "a bb\nccc"},
                          Case{"a  bb   ccc", 6, "a bb\nccc"}, Case{"longerthanwidth x", 5, "longerthanwidth\nx"},
                          Case{"exactly ten", 11, "exactly ten"}}) {
        EXPECT_EQ(HelpFormatter::Wrap(c.text, c.width), c.wrapped) << c.text;
    }
}

}  // namespace
}  // namespace huefall
