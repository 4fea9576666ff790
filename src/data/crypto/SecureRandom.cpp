/*
 * Fills a new buffer of the requested size from OpenSSL; a count of zero returns it empty without
 * asking.
 */
#include "data/crypto/SecureRandom.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace huefall {

Bytes SecureRandom::Generate(std::size_t count) {
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system's random generator is not available.");
    }
    return bytes;
}

}  // namespace huefall
