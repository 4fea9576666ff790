#pragma once
#include <cstdio>
#include <string>

namespace huefall {

// What a fetch that got no answer says, the same from the blocking and the task-driven clients.
inline std::string NoAnswerMessage(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return std::string("no answer within ") + text + " s, or the address could not be reached";
}

}  // namespace huefall
