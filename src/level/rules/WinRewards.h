#pragma once
#include <cstdint>
#include <optional>

namespace huefall {

// What a won level pays: stars and points by the seconds left, and gold for a first win with
// time to spare.
class WinRewards {
public:
    struct Stars {
        int32_t stars;
        const char* trigger;  // the win panel's star animation
        int32_t points;
    };

    static constexpr int32_t kGoldPerWin = 20;
    static constexpr float kGoldMinimumSeconds = 10;

    // Nothing with no time left.
    static std::optional<Stars> StarsFor(float secondsLeft);
    static int32_t GoldFor(float secondsLeft, bool wonBefore);
};

}  // namespace huefall
