/*
 * Converts between time points and local date-time text; fractions of a second are lost, and Parse
 * rejects text that is malformed or names an impossible date.
 */
#include "flow/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace huefall {

std::string LocalDateTime::Format(TimePoint when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

std::optional<LocalDateTime::TimePoint> LocalDateTime::Parse(const std::string& text) {
    std::tm parts{};
    int consumed = 0;
    // %n records how many characters were read, so trailing text fails the size check: 19 read out
    // of 20 is refused.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &parts.tm_mon, &parts.tm_mday, &parts.tm_year,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6 ||
        static_cast<size_t>(consumed) != text.size()) {
        return std::nullopt;
    }
    if (parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 ||
        parts.tm_min > 59 || parts.tm_sec > 60) {
        return std::nullopt;
    }
    parts.tm_mon -= 1;
    parts.tm_year -= 1900;
    // A negative value makes mktime work out whether daylight saving applies on that date.
    parts.tm_isdst = -1;
    // mktime normalises its argument in place, turning 02/30/2023 into 03/02/2023, so the
    // comparison needs this copy.
    const std::tm asked = parts;
    const std::time_t t = std::mktime(&parts);
    // mktime moves a day past the month's end into the next month: such a date was never written.
    if (t == static_cast<std::time_t>(-1) || parts.tm_mday != asked.tm_mday || parts.tm_mon != asked.tm_mon) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace huefall
