#pragma once
#include <stdexcept>
#include <string>

namespace huefall {

// JSON that does not fit the record being read: not an object, a member of the wrong JSON type,
// an integer with a fraction or beyond 32 bits, an unknown enumeration name, or the JSON of
// another record. The message is one line naming the record and the member.
class RecordShapeError : public std::runtime_error {
public:
    explicit RecordShapeError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace huefall
