#pragma once
#include <cstddef>

#include "data/crypto/Bytes.h"

namespace huefall {

// Bytes from the system's cryptographic random generator (OpenSSL's RAND_bytes).
class SecureRandom {
public:
    // Throws std::runtime_error when the generator cannot deliver.
    static Bytes Generate(std::size_t count);
};

}  // namespace huefall
