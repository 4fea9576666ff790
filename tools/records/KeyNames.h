#pragma once
#include <string>

namespace huefall::records {

// Keys that can stand as a file name in an export dir: letters, digits, "_", "-" and ".", not
// starting with "." (so no "..", no hidden or temporary files), at most 200 characters.
class KeyNames {
public:
    static bool IsPlainKeyName(const std::string& name);
};

}  // namespace huefall::records
