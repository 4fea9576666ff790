/*
 * Decodes padded base64 through OpenSSL and trims the bytes that only padding produced.
 */
#include "Base64.h"

#include <openssl/evp.h>

namespace huefall::server {

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    // Four characters make three bytes. "TQ==" reserves 3 and decodes to length 3; its two padding
    // signs then cut the result to the single byte "M".
    std::string out(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts the zero bytes the padding stands for.
    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    out.resize(static_cast<std::size_t>(length) - padding);
    return out;
}

}  // namespace huefall::server
