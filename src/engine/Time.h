#pragma once

namespace engine {

// Frame time of the current engine, in seconds.
class Time {
public:
    static float deltaTime();          // scaled
    static float unscaledDeltaTime();
    static float time();               // scaled time since start
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();
};

}  // namespace engine
