/*
 * Clears the held bytes with OPENSSL_cleanse before their memory is given up, on destruction and
 * before a move assignment replaces them.
 */
#include "data/crypto/SecretBytes.h"

#include <openssl/crypto.h>

namespace huefall {

SecretBytes::~SecretBytes() { Wipe(); }

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
        Wipe();
        bytes_ = std::move(other.bytes_);
        other.bytes_.clear();
    }
    return *this;
}

void SecretBytes::Wipe() noexcept {
    if (!bytes_.empty()) OPENSSL_cleanse(bytes_.data(), bytes_.size());
}

}  // namespace huefall
