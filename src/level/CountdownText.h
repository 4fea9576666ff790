#pragma once
#include <string>

namespace huefall {

// The countdown as the top bar shows it: seconds alone below a minute ("59"), else minutes and
// two-digit seconds ("1:00", "2:05"). Time that has run past zero shows "0".
std::string FormatCountdown(float timeToDisplay);

}  // namespace huefall
