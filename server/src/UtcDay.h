#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace huefall::server {

// "2027-01-03" of a moment, in UTC.
std::string UtcDay(std::chrono::system_clock::time_point when);
// Seconds since the epoch, the form every stored moment has.
std::int64_t UnixNow();

}  // namespace huefall::server
