#pragma once
#include <string>

namespace huefall::records {

// All of standard input, byte for byte.
class StandardInput {
public:
    static std::string ReadAll();
    // The same without one trailing line break ("\n" or "\r\n"), for a value typed or echoed in.
    static std::string ReadLine();
};

}  // namespace huefall::records
