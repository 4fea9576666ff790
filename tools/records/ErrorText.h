#pragma once
#include <exception>
#include <string>

namespace huefall::records {

// An exception's message as one line for the user, without the JSON library's "[json.exception...]" tag.
class ErrorText {
public:
    static std::string OneLine(const std::exception& e);
};

}  // namespace huefall::records
