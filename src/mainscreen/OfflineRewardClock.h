#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace huefall {

// The offline reward's stored time ("tolkOffline_reward"): local date and time in the form the
// preferences keep dates in (LocalDateTime, "12/23/2026 22:28:30"; a 12-hour "... 10:28:30 PM" is
// read too), and the reward it gives.
class OfflineRewardClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    OfflineRewardClock() = delete;

    static constexpr int kMinutesToNextReward = 120;

    static std::string Format(TimePoint time);
    // Nothing when the text is not such a date and time.
    static std::optional<TimePoint> Parse(const std::string& text);

    // The coins on offer at `now` for a stored time T, or none while T is not earlier than now:
    // whole minutes since T plus the two hours before T, in whole hours.
    static std::optional<int> RewardAt(TimePoint stored, TimePoint now);

    // The time the reward is measured by; a fixed time replaces the system clock (tests).
    static TimePoint Now();
    static void UseFixedNow(std::optional<TimePoint> fixed);

private:
    static std::optional<TimePoint> ParseTwelveHour(const std::string& text);
};

}  // namespace huefall
