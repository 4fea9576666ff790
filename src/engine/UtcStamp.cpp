/*
 * Formats the current system clock time in UTC into a fixed 32-byte buffer, which the 16-character
 * stamp fits with room.
 */
#include "engine/UtcStamp.h"

#include <array>
#include <chrono>
#include <ctime>

namespace engine {

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &parts);
    return text.data();
}

}  // namespace engine
