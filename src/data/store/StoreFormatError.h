#pragma once
#include <stdexcept>

namespace huefall {

// A stored value that is not in the encrypted record format, or that does not open with the pass
// phrase. what() is a one-line reason such as "not Base64 text".
class StoreFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of the right form whose plaintext does not come out: what another pass phrase gives
// (and, far more rarely, damage inside the ciphertext).
class SealedOtherwiseError : public StoreFormatError {
public:
    using StoreFormatError::StoreFormatError;
};

}  // namespace huefall
