/*
 * Checks the stored text format in both directions, and the reason given when a value does not
 * open. The text is Base64 of a 32-byte salt, a 32-byte vector and the CBC ciphertext, under a key
 * derived from the pass phrase and that salt. Tests that need a repeatable result pass salt and
 * vector themselves; the two-argument EncryptData draws new ones. Sealed, Flipped and SealedRaw
 * build the input for the failure cases.
 */
#include <gtest/gtest.h>

#include "data/DataEncryptDecrypt.h"
#include "data/VectorTable.h"
#include "data/crypto/Base64.h"
#include "data/crypto/Cbc256.h"
#include "data/crypto/Pbkdf2Sha1.h"

namespace huefall {
namespace {

using test::FromHex;

std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Stored values depend on both numbers: another iteration count derives another key, and existing
// records would no longer open.
static_assert(DataEncryptDecrypt::Keysize == 256 && DataEncryptDecrypt::DerivationIterations == 1000);

TEST(DataEncryptDecrypt, ReproducesEveryKnownStoredValue) {
    auto table = test::ReadVectorTable("store-vectors.tsv");
    // A table that could not be read has to stop the test, since a loop over no rows would pass
    // without checking anything.
    ASSERT_EQ(table.error, "");
    for (const auto& row : table.rows) {
        SCOPED_TRACE(row.at("name"));
        std::string plain = TextOf(FromHex(row.at("plaintext_hex")));
        EXPECT_EQ(DataEncryptDecrypt::EncryptData(plain, row.at("pass"), FromHex(row.at("salt_hex")),
                                                  FromHex(row.at("iv_hex"))),
                  row.at("expected_b64"));
        // DecryptData takes neither salt nor vector; it finds them in the first 64 decoded bytes.
        EXPECT_EQ(DataEncryptDecrypt::DecryptData(row.at("expected_b64"), row.at("pass")), plain);
    }
}

TEST(DataEncryptDecrypt, FreshSaltAndVectorEveryTime) {
    Bytes a = DataEncryptDecrypt::Generate256BitsOfRandomEntropy();
    Bytes b = DataEncryptDecrypt::Generate256BitsOfRandomEntropy();
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    std::string first = DataEncryptDecrypt::EncryptData("{\"a\":1}", "phrase");
    std::string second = DataEncryptDecrypt::EncryptData("{\"a\":1}", "phrase");
    EXPECT_NE(first, second);
    // 43 Base64 characters carry 258 bits, the 256 of the salt and two of the vector, so this
    // looks at the salt and not at the ciphertext.
    EXPECT_NE(first.substr(0, 43), second.substr(0, 43));
    EXPECT_EQ(DataEncryptDecrypt::DecryptData(first, "phrase"), "{\"a\":1}");
    EXPECT_EQ(DataEncryptDecrypt::DecryptData(second, "phrase"), "{\"a\":1}");
}

// Fixed salt and vector, so that every damaged variant below fails the same way on every run.
const Bytes kSalt(32, 0x5a);
const Bytes kVector(32, 0xc3);
const std::string kPlain = "{\"UserNickName\":\"x\"}";  // one block: 20 bytes and 12 of padding

std::string Sealed() { return DataEncryptDecrypt::EncryptData(kPlain, "right", kSalt, kVector); }

// The decoded value is 96 bytes long: index 3 falls in the salt, 63 is the last vector byte and 70
// lies in the only ciphertext block. Flipping 63 turns the final padding byte from 12 into 13,
// which the bytes before it contradict.
std::string Flipped(std::size_t byteIndex) {
    Bytes bytes = *Base64::Decode(Sealed());
    bytes[byteIndex] ^= 0x01;
    return Base64::Encode(bytes);
}

// The stored layout around a plaintext that is not UTF-8, which EncryptData itself refuses to write.
std::string SealedRaw(const std::string& plain) {
    // Phrase, salt, iteration count and key length must match what DecryptData uses. Otherwise the
    // case would stop at the padding and never reach the UTF-8 check.
    SecretBytes key = Pbkdf2Sha1::Derive("right", kSalt, DataEncryptDecrypt::DerivationIterations, 32);
    Bytes cipher = Cbc256::Encrypt(key.view(), kVector, Bytes(plain.begin(), plain.end()));
    Bytes whole = kSalt;
    whole.insert(whole.end(), kVector.begin(), kVector.end());
    whole.insert(whole.end(), cipher.begin(), cipher.end());
    return Base64::Encode(whole);
}

TEST(DataEncryptDecrypt, ExplainsWhyAValueDoesNotOpen) {
    struct Case { std::string name; std::string stored; std::string pass; std::string reason; };
    const Case cases[] = {
        {"empty", "", "right", "too short to hold a salt, a vector and a block (0 bytes)"},
        {"not Base64", "not base64!", "right", "not Base64 text"},
        {"line break", Sealed() + "\n", "right", "not Base64 text"},
        {"unpadded", Sealed().substr(0, Sealed().size() - 1), "right", "not Base64 text"},
        {"header only", Base64::Encode(Bytes(64, 7)), "right",
         "too short to hold a salt, a vector and a block (64 bytes)"},
        {"40 bytes", Base64::Encode(Bytes(40, 7)), "right", "too short to hold a salt, a vector and a block (40 bytes)"},
        {"65 bytes", Base64::Encode(Bytes(65, 7)), "right", "length 65 is not 64 plus a multiple of 32"},
        {"112 bytes", Base64::Encode(Bytes(112, 7)), "right", "length 112 is not 64 plus a multiple of 32"},
        {"wrong pass", Sealed(), "wrong", "wrong pass phrase or damaged data"},
        {"salt flipped", Flipped(3), "right", "wrong pass phrase or damaged data"},
        {"vector flipped at the padding", Flipped(63), "right", "wrong pass phrase or damaged data"},
        {"ciphertext flipped", Flipped(70), "right", "wrong pass phrase or damaged data"},
        {"not UTF-8", SealedRaw("{\"a\":\"\xff\xfe\"}"), "right", "plaintext is not UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            DataEncryptDecrypt::DecryptData(c.stored, c.pass);
            // A value that opens throws nothing, so without this line the case would pass
            // unnoticed.
            ADD_FAILURE() << c.name << " opened";
        } catch (const StoreFormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.reason) << c.name;
        }
    }
}

TEST(DataEncryptDecrypt, RefusesToWriteWhatCouldNotBeReadBack) {
    // 0xc3 starts a two-byte UTF-8 sequence and '(' cannot continue it.
    EXPECT_THROW(DataEncryptDecrypt::EncryptData("\xc3(", "right"), StoreFormatError);
    // A salt of the wrong size is the caller's mistake and has its own exception type, apart from
    // bad data.
    EXPECT_THROW(DataEncryptDecrypt::EncryptData("{}", "right", Bytes(16, 0), kVector), std::invalid_argument);
}

// A vector byte outside the padding only changes the plaintext: the cipher cannot notice, so the
// store has to (the JSON no longer parses).
TEST(DataEncryptDecrypt, AFlippedVectorByteGarblesOnlyTheFirstBlock) {
    // Index 32 is the first vector byte, so '{' (0x7b) comes out as 'z' (0x7a) and the padding
    // stays intact.
    std::string opened = DataEncryptDecrypt::DecryptData(Flipped(32), "right");
    EXPECT_NE(opened, kPlain);
    EXPECT_EQ(opened.substr(1), kPlain.substr(1));
}

}  // namespace
}  // namespace huefall
