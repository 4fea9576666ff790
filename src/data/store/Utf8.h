#pragma once
#include <string_view>

namespace huefall {

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing above U+10FFFF.
class Utf8 {
public:
    static bool IsValid(std::string_view text);
};

}  // namespace huefall
