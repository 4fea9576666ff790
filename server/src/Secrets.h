#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace huefall::server {

// Random tokens and their digests. Only digests of tokens are stored, so a copy of the
// database signs nobody in.
struct Secrets {
    static std::string RandomToken();                       // 32 random bytes, hex
    static std::string Digest(std::string_view text);        // SHA-256, hex
    static std::uint64_t Hash64(std::string_view text);      // the first 8 bytes of the SHA-256
    static bool SameText(std::string_view a, std::string_view b);  // in constant time
};

}  // namespace huefall::server
