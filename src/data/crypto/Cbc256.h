#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>

#include "data/crypto/Bytes.h"

namespace huefall {

// The last block does not end in valid PKCS#7 padding: a wrong key or damaged ciphertext.
class PaddingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rijndael-256 in CBC mode with PKCS#7 padding on 32-byte blocks (1 to 32 padding bytes, so a
// plaintext that fills whole blocks gains one block of padding).
class Cbc256 {
public:
    // Key and vector are 32 bytes each; std::invalid_argument otherwise.
    static Bytes Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plainText);
    // The ciphertext must be a positive multiple of 32 bytes (std::invalid_argument); the padding is
    // checked strictly (PaddingError).
    static Bytes Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipherText);
};

}  // namespace huefall
