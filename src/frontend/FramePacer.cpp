#include "frontend/FramePacer.h"

#include <chrono>
#include <thread>

namespace huefall {

double FramePacer::WaitAfterFrame(double now) {
    if (displayPaces_) return 0;
    deadline_ += period_;
    if (now - deadline_ > period_) deadline_ = now;
    return deadline_ > now ? deadline_ - now : 0;
}

// To the microsecond, where SDL_Delay counts whole milliseconds. No spinning at the end: on a busy
// machine a yield hands the core to another program for its whole slice, while a sleeper that
// wakes is let back in at once.
void FramePacer::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace huefall
