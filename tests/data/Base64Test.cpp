/*
 * Checks encoding against fixed strings and decoding against the original bytes. The decoder
 * returns an empty optional for text with wrong padding, whitespace or characters outside the
 * standard alphabet, so callers must test the result before using it.
 */
#include <gtest/gtest.h>

#include "data/crypto/Base64.h"

namespace huefall {
namespace {

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// RFC 4648, section 10.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case { const char* plain; const char* encoded; };
    for (auto [plain, encoded] : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                                  Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, BytesOf(plain));
    }
}

TEST(Base64, UsesPlusAndSlashAndRoundTripsEveryByte) {
    Bytes all;
    // The 256 values make 85 full groups of three and one byte over, so the round trip also covers
    // padding.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
    std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
    // The 16 bits split into 62, 63 and, after two zero bits are added, 60, which are written as
    // '+', '/' and '8'.
    EXPECT_EQ(Base64::Encode(Bytes{0xfb, 0xff}), "+/8=");
}

// Only the one canonical line form is read: stored values are written that way, and anything else
// means the value was damaged.
TEST(Base64, RefusesAnythingButPaddedUnbrokenText) {
    // The list covers short groups, whitespace at either end or inside, padding before the end,
    // and the URL-safe '-' and '_'.
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Zg==\n", " Zg==", "Zm9v\nYmFy", "Zm9v YmFy", "Z===", "====",
                            "Zm=v", "Zg==Zg==", "Zm9*", "Zm9-", "Zm9_", "Zm9v====", "\tZm9v"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace huefall
