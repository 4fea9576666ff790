#pragma once

namespace huefall {

// Keeps the window's frames one period apart by a single clock. Without a present that waits for
// the display, each frame has a deadline one period after the one before (not after the frame's
// own start), so sleeping a little long or short evens out over the next frames instead of
// adding up. A frame that misses its deadline by more than a period starts a new count from now
// rather than rushing frames to catch up. When the present waits for the display, that wait is
// the clock, and a second one on top would only beat against it.
class FramePacer {
public:
    FramePacer(double periodSeconds, bool displayPaces) : period_(periodSeconds), displayPaces_(displayPaces) {}

    // The first frame starts at now (any steady clock, in seconds).
    void Start(double now) { deadline_ = now; }
    // The seconds to wait after a frame before the next one starts, the time now being now; the
    // caller sleeps that long.
    double WaitAfterFrame(double now);
    double period() const { return period_; }
    // Sleeps for seconds (nothing when not positive).
    static void Sleep(double seconds);

private:
    double period_;
    bool displayPaces_;
    double deadline_ = 0;  // when the frame under way was due to start
};

}  // namespace huefall
