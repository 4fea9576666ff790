#include "data/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace huefall {

Json FloatJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);  // written as null
    char text[32];
#if defined(__EMSCRIPTEN__)  // the browser build's C++ library has no floating-point to_chars yet
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return std::strtod(text, nullptr);
#else
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
#endif
}

}  // namespace huefall
