/*
 * Seals text under a pass phrase and opens it again. The sealed form is the Base64 text of salt,
 * vector and CBC cipher blocks, in that order, and the key is derived from the pass phrase and
 * that salt. Reading therefore needs only the text and the phrase. When reading, StoreFormatError
 * means the text has the wrong shape, SealedOtherwiseError that the shape fits but the content
 * does not open.
 */
#include "data/DataEncryptDecrypt.h"

#include <openssl/crypto.h>

#include "data/crypto/Base64.h"
#include "data/crypto/Cbc256.h"
#include "data/crypto/Pbkdf2Sha1.h"
#include "data/crypto/SecureRandom.h"
#include "data/store/Utf8.h"

namespace huefall {
namespace {

// Serves both as the length of the derived key and as the cipher's block size.
constexpr std::size_t kBlock = DataEncryptDecrypt::Keysize / 8;
constexpr std::size_t kHeader = DataEncryptDecrypt::SaltSize + DataEncryptDecrypt::VectorSize;

SecretBytes DeriveKey(const std::string& passPhrase, std::span<const std::uint8_t> salt) {
    return Pbkdf2Sha1::Derive(passPhrase, salt, DataEncryptDecrypt::DerivationIterations, kBlock);
}

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void CheckLength(std::size_t size) {
    // A bare header of 64 bytes is refused as well; the shortest length accepted is 96, one block
    // after it.
    if (size <= kHeader) {
        throw StoreFormatError("too short to hold a salt, a vector and a block (" + std::to_string(size) + " bytes)");
    }
    if ((size - kHeader) % kBlock != 0) {
        throw StoreFormatError("length " + std::to_string(size) + " is not 64 plus a multiple of 32");
    }
}

}  // namespace

std::string DataEncryptDecrypt::EncryptData(const std::string& plainText, const std::string& passPhrase) {
    // Fresh salt and vector on each call, so sealing the same text twice gives different results.
    return EncryptData(plainText, passPhrase, Generate256BitsOfRandomEntropy(), Generate256BitsOfRandomEntropy());
}

std::string DataEncryptDecrypt::EncryptData(const std::string& plainText, const std::string& passPhrase,
                                            const Bytes& salt, const Bytes& vector) {
    if (salt.size() != SaltSize || vector.size() != VectorSize) {
        throw std::invalid_argument("The salt and the vector must be 32 bytes each.");
    }
    // A value that could never be read back must not be written.
    if (!Utf8::IsValid(plainText)) throw StoreFormatError("plaintext is not UTF-8");
    SecretBytes key = DeriveKey(passPhrase, salt);
    Bytes cipher = Cbc256::Encrypt(key.view(), vector, AsBytes(plainText));
    Bytes whole;
    whole.reserve(kHeader + cipher.size());
    whole.insert(whole.end(), salt.begin(), salt.end());
    whole.insert(whole.end(), vector.begin(), vector.end());
    whole.insert(whole.end(), cipher.begin(), cipher.end());
    return Base64::Encode(whole);
}

std::string DataEncryptDecrypt::DecryptData(const std::string& cipherText, const std::string& passPhrase) {
    auto bytes = Base64::Decode(cipherText);
    if (!bytes) throw StoreFormatError("not Base64 text");
    // Has to come before the subspan calls below, which are undefined past the end of the data.
    CheckLength(bytes->size());
    std::span<const std::uint8_t> all(*bytes);
    SecretBytes key = DeriveKey(passPhrase, all.subspan(0, SaltSize));
    Bytes plain;
    try {
        plain = Cbc256::Decrypt(key.view(), all.subspan(SaltSize, VectorSize), all.subspan(kHeader));
    } catch (const PaddingError&) {
        throw SealedOtherwiseError("wrong pass phrase or damaged data");
    }
    std::string text(plain.begin(), plain.end());
    OPENSSL_cleanse(plain.data(), plain.size());
    // A wrong key can leave valid padding by chance, so the text itself is checked as a second
    // sign.
    if (!Utf8::IsValid(text)) throw SealedOtherwiseError("plaintext is not UTF-8");
    return text;
}

Bytes DataEncryptDecrypt::Generate256BitsOfRandomEntropy() { return SecureRandom::Generate(Keysize / 8); }

}  // namespace huefall
