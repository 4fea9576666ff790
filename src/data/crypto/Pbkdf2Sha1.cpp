/*
 * Derives a key of the requested length with a single libcrypto call. That call returns 1 on
 * success; any other result throws, so the caller never receives a key from a failed derivation.
 */
#include "data/crypto/Pbkdf2Sha1.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace huefall {

SecretBytes Pbkdf2Sha1::Derive(const std::string& passPhrase, std::span<const std::uint8_t> salt, int iterations,
                               std::size_t length) {
    SecretBytes key(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               key.data()) != 1) {
        throw std::runtime_error("The key could not be derived from the pass phrase.");
    }
    return key;
}

}  // namespace huefall
