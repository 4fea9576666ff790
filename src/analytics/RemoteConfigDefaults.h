#pragma once
#include <array>
#include <map>
#include <string>

namespace huefall {

// The defaults registered with the remote configuration service, as the text the service
// carries (integers in decimal, booleans as True and False, the version with a point), in the
// order they are registered.
struct RemoteConfigDefaults {
    struct Entry {
        const char* key;
        const char* value;
    };
    static const std::array<Entry, 31> kEntries;
    static std::map<std::string, std::string> AsMap();
};

}  // namespace huefall
