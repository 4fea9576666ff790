#pragma once
#include <string>
#include <vector>

namespace huefall {

// Runtime permissions of the device. On the desktop there is nobody to ask: a request is noted
// and granted at once.
class Permission {
public:
    static constexpr const char* FineLocation = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* CoarseLocation = "android.permission.ACCESS_COARSE_LOCATION";

    static bool HasUserAuthorizedPermission(const std::string& name);
    static void RequestUserPermission(const std::string& name);
    static const std::vector<std::string>& Requested();  // in the order asked
    static void Reset();
};

}  // namespace huefall
