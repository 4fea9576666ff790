/*
 * Turns a float into the double whose printed form has the float's own short digits.
 */
#include "data/Json.h"

#include <charconv>
#include <cmath>

namespace huefall {

Json FloatJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);  // written as null
    char text[32];
    // Formatting as a float gives "0.1"; widening the value directly would bring out the float's
    // rounding error.
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

}  // namespace huefall
