/*
 * Derives keys from fixed passwords, salts and iteration counts and compares their hex with known
 * results.
 */
#include <gtest/gtest.h>

#include "data/VectorTable.h"
#include "data/crypto/Pbkdf2Sha1.h"

namespace huefall {
namespace {

// RFC 6070 test vectors for PBKDF2-HMAC-SHA1.
TEST(Pbkdf2Sha1, MatchesThePublishedVectors) {
    // Password and salt are std::string because the last case has zero bytes inside them; the
    // explicit lengths 9 and 5 keep the text after the zero. The 25-byte case needs more than one
    // 20-byte SHA-1 output, so it also covers joining a second block and cutting it to 5 bytes.
    struct Case { std::string pass; std::string salt; int iterations; std::size_t length; const char* hex; };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        Bytes salt(c.salt.begin(), c.salt.end());
        SecretBytes key = Pbkdf2Sha1::Derive(c.pass, salt, c.iterations, c.length);
        EXPECT_EQ(test::ToHex(Bytes(key.data(), key.data() + key.size())), c.hex) << c.pass << " " << c.iterations;
    }
}

}  // namespace
}  // namespace huefall
