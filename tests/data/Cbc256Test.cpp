/*
 * Checks the sizes, padding and chaining of Cbc256 and the input it refuses. The tests share one
 * key and one vector and mostly go through Encrypt and Decrypt. The padding tests go round
 * Encrypt: EncryptRawBlock builds a single ciphertext block by hand, so Decrypt can meet tails
 * that Encrypt would not write.
 */
#include <gtest/gtest.h>

#include "data/crypto/Cbc256.h"
#include "data/crypto/Rijndael256.h"
#include "data/crypto/SecureRandom.h"

namespace huefall {
namespace {

const Bytes kKey(32, 0x42);
const Bytes kVector(32, 0x17);

// One block encrypted as CBC would, but with the last 32 plaintext bytes chosen freely, so that
// decryption meets exactly the padding under test.
Bytes EncryptRawBlock(const Bytes& block) {
    Bytes work(32);
    // Decrypt XORs the deciphered block with the same vector, so it gets back exactly the bytes of
    // block.
    for (std::size_t i = 0; i < 32; ++i) work[i] = block[i] ^ kVector[i];
    Rijndael256(kKey).EncryptBlock(work.data(), work.data());
    return work;
}

TEST(Cbc256, PadsToTheNextWholeBlockAndRoundTrips) {
    struct Case { std::size_t plain; std::size_t cipher; };
    // Padding adds 1 to 32 bytes: 31 bytes still fit one block, while 32 need a second one.
    for (auto [plain, cipher] : {Case{0, 32}, Case{1, 32}, Case{31, 32}, Case{32, 64}, Case{33, 64}, Case{100, 128}}) {
        Bytes text = SecureRandom::Generate(plain);
        Bytes sealed = Cbc256::Encrypt(kKey, kVector, text);
        EXPECT_EQ(sealed.size(), cipher) << plain;
        EXPECT_EQ(Cbc256::Decrypt(kKey, kVector, sealed), text) << plain;
    }
}

TEST(Cbc256, ChainsBlocksSoEqualBlocksEncryptDifferently) {
    Bytes text(64, 'a');
    Bytes sealed = Cbc256::Encrypt(kKey, kVector, text);
    EXPECT_FALSE(std::equal(sealed.begin(), sealed.begin() + 32, sealed.begin() + 32));
    Bytes otherVector(32, 0x18);
    EXPECT_NE(Cbc256::Encrypt(kKey, otherVector, text), sealed);
}

TEST(Cbc256, AcceptsEveryPaddingLengthFrom1To32) {
    for (int n = 1; n <= 32; ++n) {
        Bytes block(32, 0x61);
        // For n = 32 the whole block is padding and the result is empty.
        std::fill(block.end() - n, block.end(), static_cast<std::uint8_t>(n));
        EXPECT_EQ(Cbc256::Decrypt(kKey, kVector, EncryptRawBlock(block)).size(), static_cast<std::size_t>(32 - n));
    }
}

TEST(Cbc256, RefusesBadPadding) {
    auto withTail = [](std::initializer_list<std::uint8_t> tail) {
        Bytes block(32, 0x61);
        std::copy(tail.begin(), tail.end(), block.end() - static_cast<long>(tail.size()));
        return block;
    };
    Bytes allThirtyThree(32, 33);
    // The last byte gives the length: {1, 4, 4, 3} claims three bytes of 3 but finds 4, 4, 3, and
    // {5, 5, 5, 5} lacks a fifth 5.
    for (const Bytes& block : {withTail({0}), withTail({33}), withTail({0xff}), withTail({2, 3}), withTail({1, 4, 4, 3}),
                               withTail({5, 5, 5, 5}), allThirtyThree}) {
        EXPECT_THROW(Cbc256::Decrypt(kKey, kVector, EncryptRawBlock(block)), PaddingError);
    }
}

TEST(Cbc256, RefusesCiphertextThatIsNotWholeBlocks) {
    // Size 0 is refused too, since even an empty text seals to 32 bytes.
    for (std::size_t size : {0u, 1u, 31u, 33u, 63u}) {
        Bytes sealed(size, 0);
        EXPECT_THROW(Cbc256::Decrypt(kKey, kVector, sealed), std::invalid_argument) << size;
    }
}

TEST(Cbc256, RefusesVectorsThatAreNot32Bytes) {
    Bytes shortVector(16, 0);
    EXPECT_THROW(Cbc256::Encrypt(kKey, shortVector, Bytes{1, 2}), std::invalid_argument);
    EXPECT_THROW(Cbc256::Decrypt(kKey, shortVector, Bytes(32, 0)), std::invalid_argument);
}

}  // namespace
}  // namespace huefall
