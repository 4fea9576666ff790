/*
 * Drives the engine in fixed-length frames, making it the current engine before the first one.
 */
#include "engine/HeadlessFrontEnd.h"

namespace engine {

void HeadlessFrontEnd::Step(int frames) {
    engine_.MakeCurrent();
    for (int i = 0; i < frames; ++i) engine_.Frame(kFrameSeconds);
}

long long HeadlessFrontEnd::RunUntilQuit(long long maxFrames) {
    engine_.MakeCurrent();
    long long frames = 0;
    while (frames < maxFrames && !engine_.QuitRequested()) {
        engine_.Frame(kFrameSeconds);
        ++frames;
    }
    // Reaching maxFrames without a quit request sends nothing; a request already pending on entry
    // sends it after 0 frames.
    if (engine_.QuitRequested()) engine_.SendApplicationQuit();
    return frames;
}

}  // namespace engine
