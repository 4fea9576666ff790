#pragma once
#include "engine/Engine.h"

namespace engine {

// Runs the engine without a window: fixed frames of 1/60 s as fast as the CPU allows.
class HeadlessFrontEnd {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessFrontEnd(Engine& engine) : engine_(engine) {}
    void Step(int frames = 1);
    // Runs until the engine is asked to quit or the frame limit is reached; returns frames run.
    long long RunUntilQuit(long long maxFrames);

private:
    Engine& engine_;
};

}  // namespace engine
