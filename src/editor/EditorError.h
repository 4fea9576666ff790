#pragma once
#include <stdexcept>
#include <string>

namespace huefall {

// A catalogue or solution file the editor cannot read or write; what() is the sentence.
class EditorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace huefall
