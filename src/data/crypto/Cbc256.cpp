/*
 * Encrypts and decrypts whole buffers by chaining 32-byte Rijndael256 blocks. Encrypt pads the
 * text, then XORs each block with the ciphertext block before it and enciphers the result; Decrypt
 * undoes these steps in reverse and strips the padding. The vector stands in for the block before
 * the first. Its size is checked here, the key's size by the cipher's constructor.
 */
#include "data/crypto/Cbc256.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "data/crypto/Rijndael256.h"

namespace huefall {
namespace {

constexpr std::size_t kBlock = Rijndael256::BlockSize;

void CheckVector(std::span<const std::uint8_t> iv) {
    if (iv.size() != kBlock) throw std::invalid_argument("The CBC initialisation vector must be 32 bytes.");
}

// Removes PKCS#7 padding: the last byte n is 1..32 and the last n bytes all equal n.
void Unpad(Bytes& plain) {
    // Needs at least 32 bytes: back() requires a non-empty buffer, and n may reach 32. Decrypt's
    // length check ensures this.
    std::uint8_t n = plain.back();
    bool good = n >= 1 && n <= kBlock;
    for (std::size_t i = 0; good && i < n; ++i) good = plain[plain.size() - 1 - i] == n;
    if (!good) throw PaddingError("The last block does not end in valid padding.");
    plain.resize(plain.size() - n);
}

}  // namespace

Bytes Cbc256::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> plainText) {
    CheckVector(iv);
    Rijndael256 cipher(key);
    const std::size_t pad = kBlock - plainText.size() % kBlock;
    // Fills the buffer with the padding value, and the copy then overwrites all but the tail. For
    // 40 bytes, pad is 24 and the output 64; for 64 bytes, 32 and 96.
    Bytes out(plainText.size() + pad, static_cast<std::uint8_t>(pad));
    std::copy(plainText.begin(), plainText.end(), out.begin());
    const std::uint8_t* previous = iv.data();
    for (std::size_t at = 0; at < out.size(); at += kBlock) {
        for (std::size_t i = 0; i < kBlock; ++i) out[at + i] ^= previous[i];
        // Works in place because EncryptBlock loads the whole block before it stores any output.
        cipher.EncryptBlock(&out[at], &out[at]);
        previous = &out[at];
    }
    return out;
}

Bytes Cbc256::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> cipherText) {
    CheckVector(iv);
    if (cipherText.empty() || cipherText.size() % kBlock != 0) {
        throw std::invalid_argument("CBC ciphertext must be a positive multiple of 32 bytes.");
    }
    Rijndael256 cipher(key);
    Bytes out(cipherText.size());
    const std::uint8_t* previous = iv.data();
    for (std::size_t at = 0; at < out.size(); at += kBlock) {
        cipher.DecryptBlock(&cipherText[at], &out[at]);
        for (std::size_t i = 0; i < kBlock; ++i) out[at + i] ^= previous[i];
        // Chains on the ciphertext, not on out, which now holds plaintext.
        previous = &cipherText[at];
    }
    try {
        Unpad(out);
    } catch (...) {
        // The vector's destructor would free the decrypted bytes without clearing them.
        OPENSSL_cleanse(out.data(), out.size());
        throw;
    }
    return out;
}

}  // namespace huefall
