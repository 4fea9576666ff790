#include <gtest/gtest.h>

#include "data/store/Utf8.h"

namespace huefall {
namespace {

TEST(Utf8, AcceptsWellFormedText) {
    for (const char* good : {"", "plain ASCII", "caf\xc3\xa9", "\xe0\xa4\x97\xe0\xa5\x87\xe0\xa4\x82\xe0\xa4\xa6",
                             "\xef\xbb\xbf{}", "\xf0\x9f\x8e\x88", "\xf4\x8f\xbf\xbf", "\xed\x9f\xbf"}) {
        EXPECT_TRUE(Utf8::IsValid(good)) << good;
    }
}

TEST(Utf8, RefusesMalformedText) {
    for (const char* bad : {"\x80", "\xbf", "\xc0\xaf", "\xc1\xbf", "\xc3", "\xc3(", "\xe0\x80\xaf", "\xe0\xa4",
                            "\xed\xa0\x80", "\xf0\x80\x80\xaf", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xfe",
                            "\xff", "ok\xe2\x82"}) {
        EXPECT_FALSE(Utf8::IsValid(bad)) << testing::PrintToString(std::string(bad));
    }
}

}  // namespace
}  // namespace huefall
