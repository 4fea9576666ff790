/*
 * Makes random tokens and SHA-256 digests through OpenSSL, both written as lowercase hex by one
 * helper, and compares texts byte for byte.
 */
#include "Secrets.h"

#include <cstdint>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace huefall::server {
namespace {
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // High half first, so the byte 63 becomes "3f".
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}
}  // namespace

std::string Secrets::RandomToken() {
    unsigned char bytes[32];
    // A failure throws, so a partly filled buffer is not turned into a token.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("The system's random generator failed.");
    return Hex(bytes, sizeof bytes);
}

std::string Secrets::Digest(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return Hex(digest, sizeof digest);
}

std::uint64_t Secrets::Hash64(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::uint64_t value = 0;
    // The first digest byte ends up highest, giving the same number whatever the machine's byte
    // order.
    for (int i = 0; i < 8; ++i) value = (value << 8) | digest[i];
    return value;
}

bool Secrets::SameText(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads a.size() bytes from both sides, so the lengths must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace huefall::server
