#include "level/CountdownText.h"

#include <cmath>
#include <cstdio>

#include "data/GameConstants.h"

namespace huefall {

std::string FormatCountdown(float timeToDisplay) {
    const float perMinute = GameConstants::PlayTimeSecond;
    const int minutes = static_cast<int>(std::floor(timeToDisplay / perMinute));
    const int seconds = static_cast<int>(std::floor(std::fmod(timeToDisplay, perMinute)));
    if (seconds < 0) return "0";  // the last frame may step past zero; a countdown never reads below it
    if (minutes < 1) return std::to_string(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

}  // namespace huefall
