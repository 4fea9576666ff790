#pragma once
#include <stdexcept>
#include <string>

namespace huefall {

// A recording that cannot be read or written; the message is one sentence for the user.
class InputRecordingError : public std::runtime_error {
public:
    explicit InputRecordingError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace huefall
