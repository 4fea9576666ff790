/*
 * Gives a moment as a UTC date for people and the present as whole seconds for storage.
 */
#include "UtcDay.h"

#include <cstdio>

namespace huefall::server {

std::string UtcDay(std::chrono::system_clock::time_point when) {
    // floor rounds towards the past, so a moment before 1970 also gets its own day.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(when)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace huefall::server
