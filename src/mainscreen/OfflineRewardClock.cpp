/*
 * Turns stored reward times to and from text and works out the coins due between a stored time and
 * now. Parse tries the current written form first and falls back to the 12-hour one. RewardAt is
 * pure arithmetic on the two times it is given, while Now supplies the current time, from a
 * process-wide override if one is set.
 */
#include "mainscreen/OfflineRewardClock.h"

#include <cstdio>
#include <ctime>

#include "flow/LocalDateTime.h"

namespace huefall {
namespace {
// The override lives inside a function so that it is constructed on first use, whatever the order
// of static initialisation.
std::optional<OfflineRewardClock::TimePoint>& Fixed() {
    static std::optional<OfflineRewardClock::TimePoint> fixed;
    return fixed;
}
}  // namespace

// The form start-up writes when the terms are accepted, so both sides read each other.
std::string OfflineRewardClock::Format(TimePoint time) { return LocalDateTime::Format(time); }

std::optional<OfflineRewardClock::TimePoint> OfflineRewardClock::Parse(const std::string& text) {
    if (auto written = LocalDateTime::Parse(text)) return written;
    return ParseTwelveHour(text);
}

// The general date-and-time form with a 12-hour clock ("1/2/2027 12:05:09 AM"), as other
// releases may have stored it.
std::optional<OfflineRewardClock::TimePoint> OfflineRewardClock::ParseTwelveHour(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    char half[3] = {};
    // %n does not count as a conversion, so a full match returns 7. It stores the characters
    // consumed, and comparing that with the length refuses trailing text.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2[APMapm]%n", &month, &day, &year, &hour, &minute, &second, half, &used) != 7 ||
        static_cast<size_t>(used) != text.size()) {
        return std::nullopt;
    }
    const bool pm = half[0] == 'P' || half[0] == 'p';
    if ((half[1] != 'M' && half[1] != 'm') || month < 1 || month > 12 || day < 1 || day > 31 || year < 1970 || hour < 1 ||
        hour > 12 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // The remainder maps 12 to 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12 and
    // 10 PM gives 22.
    local.tm_hour = hour % 12 + (pm ? 12 : 0);
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative flag lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::tm asked = local;
    const std::time_t seconds = std::mktime(&local);
    // mktime normalises impossible dates instead of failing: 2/30 becomes a day in March.
    // Comparing day and month with what was asked catches that.
    if (seconds == static_cast<std::time_t>(-1) || local.tm_mday != asked.tm_mday || local.tm_mon != asked.tm_mon) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

std::optional<int> OfflineRewardClock::RewardAt(TimePoint stored, TimePoint now) {
    // The stored text holds whole seconds, so now is compared at the same resolution.
    const auto nowSeconds = std::chrono::floor<std::chrono::seconds>(now);
    // Without the rounding, a time stored at 10:28:30 would already count as past at 10:28:30.7.
    if (stored >= nowSeconds) return std::nullopt;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(nowSeconds - stored).count();
    // Integer division drops the unfinished hour: 0 to 59 minutes give 2 coins, since 179 / 60 is
    // 2, and 60 minutes give 3.
    return static_cast<int>((minutes + kMinutesToNextReward) / 60);
}

OfflineRewardClock::TimePoint OfflineRewardClock::Now() { return Fixed() ? *Fixed() : std::chrono::system_clock::now(); }

// Passing no value removes the override and returns Now to the system clock.
void OfflineRewardClock::UseFixedNow(std::optional<TimePoint> fixed) { Fixed() = fixed; }

}  // namespace huefall
