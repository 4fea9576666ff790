#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/crypto/SecretBytes.h"

namespace huefall {

// PBKDF2 (RFC 2898) with HMAC-SHA1, as OpenSSL's libcrypto computes it.
class Pbkdf2Sha1 {
public:
    // The pass phrase is taken as its bytes (UTF-8). Throws std::runtime_error if libcrypto fails.
    static SecretBytes Derive(const std::string& passPhrase, std::span<const std::uint8_t> salt, int iterations,
                              std::size_t length);
};

}  // namespace huefall
