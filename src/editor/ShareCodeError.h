#pragma once
#include <stdexcept>
#include <string>

namespace huefall {

// A share code that cannot be played; what() is the sentence for the player.
class ShareCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace huefall
