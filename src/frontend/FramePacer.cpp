#include "frontend/FramePacer.h"

#include <chrono>
#include <thread>

namespace huefall {
namespace {
constexpr auto kWakeMargin = std::chrono::microseconds(1500);
}  // namespace

double FramePacer::WaitAfterFrame(double now) {
    if (displayPaces_) return 0;
    deadline_ += period_;
    if (now - deadline_ > period_) deadline_ = now;
    return deadline_ > now ? deadline_ - now : 0;
}

void FramePacer::Sleep(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (end - Clock::now() > kWakeMargin) std::this_thread::sleep_until(end - kWakeMargin);
    while (Clock::now() < end) std::this_thread::yield();
}

}  // namespace huefall
