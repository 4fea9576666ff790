#pragma once

namespace engine {

// The window of the current engine in pixels (kept by its input system, the front end's port).
// Without an engine or input system it is the reference 480 x 800.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);  // the front end calls this when the window resizes
};

}  // namespace engine
