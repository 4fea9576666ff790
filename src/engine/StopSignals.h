#pragma once

namespace engine {

// SIGTERM and SIGINT ask the game to quit, as closing its window does: every frame loop ends
// after the frame it is in (Engine::QuitRequested) and the game saves on its way out. A second
// signal of the same kind ends the process at once, for a game that no longer gets to a frame.
class StopSignals {
public:
    // Before the first frame, and before SDL starts (which then leaves the handlers alone).
    static void Install();
    // The signal that asked to stop, 0 while none has.
    static int Received();
    // "SIGTERM" or "SIGINT".
    static const char* Name(int signal);
};

}  // namespace engine
