#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace huefall {

// Local date-times as the preferences keep them ("returning_user_afterDays",
// "tolkOffline_reward"): one text format, written and read back on this device,
// "MM/dd/yyyy HH:mm:ss" in local time.
class LocalDateTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::string Format(TimePoint when);
    static std::optional<TimePoint> Parse(const std::string& text);
    static TimePoint Now() { return std::chrono::system_clock::now(); }
};

}  // namespace huefall
