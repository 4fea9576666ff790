#pragma once

namespace huefall {

// Whether SDL can open windows here, and the switch to its offscreen driver when it cannot.
class VideoDriver {
public:
    // A display to open windows on: an X11 or Wayland display is named, and SDL's driver has not
    // been set to one without windows.
    static bool DisplayAvailable();
    // Starts SDL's video on a real display; false (and nothing started) when there is none,
    // also when SDL would quietly fall back to drawing offscreen.
    static bool OpenDisplay();
    // Makes SDL draw without a display (software rendering into memory).
    static void UseOffscreen();
};

}  // namespace huefall
