/*
 * Checks the block cipher in both directions against a table of known blocks, then against itself
 * with random keys, and finally checks the key lengths it refuses.
 */
#include <gtest/gtest.h>

#include "data/VectorTable.h"
#include "data/crypto/Rijndael256.h"
#include "data/crypto/SecureRandom.h"

namespace huefall {
namespace {

using test::FromHex;
using test::ToHex;

TEST(Rijndael256, MatchesEveryKnownBlock) {
    auto table = test::ReadVectorTable("rijndael256-block.tsv");
    // A table that could not be read might have no rows, and the loop would then pass without
    // checking anything.
    ASSERT_EQ(table.error, "");
    for (const auto& row : table.rows) {
        SCOPED_TRACE(row.at("name"));
        Rijndael256 cipher(FromHex(row.at("key_hex")));
        Bytes plain = FromHex(row.at("plaintext_hex"));
        Bytes out(Rijndael256::BlockSize);
        cipher.EncryptBlock(plain.data(), out.data());
        EXPECT_EQ(ToHex(out), row.at("ciphertext_hex"));
        Bytes back(Rijndael256::BlockSize);
        cipher.DecryptBlock(out.data(), back.data());
        EXPECT_EQ(ToHex(back), row.at("plaintext_hex"));
    }
}

// Input and output are the same buffer, so the cipher must not read input bytes it has already
// overwritten.
TEST(Rijndael256, DecryptInvertsEncryptForRandomKeysInPlace) {
    for (int round = 0; round < 20; ++round) {
        Bytes key = SecureRandom::Generate(Rijndael256::KeySize);
        Bytes block = SecureRandom::Generate(Rijndael256::BlockSize);
        Bytes work = block;
        Rijndael256 cipher(key);
        cipher.EncryptBlock(work.data(), work.data());
        // Without this, a cipher that left the block unchanged would pass the round trip.
        EXPECT_NE(work, block);
        cipher.DecryptBlock(work.data(), work.data());
        EXPECT_EQ(work, block);
    }
}

// 16 and 24 bytes are valid AES key lengths, but here they are refused like any other size except
// 32.
TEST(Rijndael256, RefusesKeysThatAreNot32Bytes) {
    for (std::size_t size : {0u, 16u, 24u, 31u, 33u}) {
        Bytes key(size, 0x11);
        EXPECT_THROW(Rijndael256{key}, std::invalid_argument) << size;
    }
}

}  // namespace
}  // namespace huefall
