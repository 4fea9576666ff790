#include "data/crypto/Base64.h"

#include <openssl/evp.h>

namespace huefall {
namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Counts the trailing "=" and checks that every other character is in the alphabet. EVP_DecodeBlock
// would otherwise trim whitespace and accept "=" in odd places.
std::optional<std::size_t> PaddingOf(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    for (std::size_t i = 0; i < text.size() - pad; ++i) {
        if (!InAlphabet(text[i])) return std::nullopt;
    }
    return pad;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<Bytes> Base64::Decode(const std::string& text) {
    auto pad = PaddingOf(text);
    if (!pad) return std::nullopt;
    if (text.empty()) return Bytes{};
    Bytes bytes(text.size() / 4 * 3);
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) return std::nullopt;
    // EVP_DecodeBlock counts the zero bytes that "=" padding stands for.
    bytes.resize(bytes.size() - *pad);
    return bytes;
}

}  // namespace huefall
