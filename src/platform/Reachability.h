#pragma once

namespace huefall {

// Whether the device reports a network: the setting "network.reachable" (true or false) when it
// is given, else what the engine detects (a non-loopback interface up).
class Reachability {
public:
    static constexpr const char* kSetting = "network.reachable";
    static void ApplySetting();
};

}  // namespace huefall
