#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/crypto/Bytes.h"

namespace huefall {

// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding), one unbroken line.
// Decoding is strict: the length is a multiple of 4, "=" appears only as the last one or two
// characters, and anything else outside the alphabet (whitespace and line breaks included) is refused.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::optional<Bytes> Decode(const std::string& text);
};

}  // namespace huefall
