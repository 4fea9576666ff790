#pragma once
#include <stdexcept>

namespace huefall {

// A stored value that is not in the encrypted record format, or that does not open with the pass
// phrase. what() is a one-line reason such as "not Base64 text".
class StoreFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace huefall
