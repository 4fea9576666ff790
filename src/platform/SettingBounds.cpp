#include "platform/SettingBounds.h"

#include <string>

#include "engine/Settings.h"

namespace huefall {
namespace {
// A request waits between a tenth of a second and five minutes, and reads at most 16 MB.
constexpr double kShortestSeconds = 0.1;
constexpr double kLongestSeconds = 300;
constexpr double kLargestAnswer = 16 * 1024 * 1024;
}  // namespace

void SettingBounds::Declare() {
    for (const char* group : {"location.", "remoteConfig."}) {
        engine::Settings::Bound(std::string(group) + "timeoutSeconds", kShortestSeconds, kLongestSeconds);
        engine::Settings::Bound(std::string(group) + "maxBytes", 1, kLargestAnswer);
    }
}

}  // namespace huefall
