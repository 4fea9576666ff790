#pragma once
#include <string>

#include "data/crypto/Bytes.h"
#include "data/store/StoreFormatError.h"

namespace huefall {

// The stored record format: Base64(salt[32] || vector[32] || ciphertext), the ciphertext being
// Rijndael-256-CBC with PKCS#7 padding under PBKDF2-HMAC-SHA1(pass phrase, salt, 1000) and the
// plaintext UTF-8. Errors are not caught here: a value that cannot be opened throws StoreFormatError.
class DataEncryptDecrypt {
public:
    static constexpr int Keysize = 256;                 // bits, of the key and of the block
    static constexpr int DerivationIterations = 1000;
    static constexpr std::size_t SaltSize = Keysize / 8;
    static constexpr std::size_t VectorSize = Keysize / 8;

    // A fresh salt and vector every time, so equal plaintexts never give equal stored text.
    static std::string EncryptData(const std::string& plainText, const std::string& passPhrase);
    // The same with a given salt and vector (32 bytes each), for known answers.
    static std::string EncryptData(const std::string& plainText, const std::string& passPhrase, const Bytes& salt,
                                   const Bytes& vector);
    static std::string DecryptData(const std::string& cipherText, const std::string& passPhrase);
    static Bytes Generate256BitsOfRandomEntropy();
};

}  // namespace huefall
