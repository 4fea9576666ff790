#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// A one-shot burst: Play() starts it, and it plays for `duration` seconds of game time (real time
// when useUnscaledTime), then stops. A renderer spreads `burstCount` particles of `sprite` from the
// object's position at `startSpeed`, using `seed` so that the same burst looks the same each time.
class ParticleEffect : public Renderer {
public:
    float duration = 1;
    int burstCount = 20;
    float startSize = 0.1f;
    float startSpeed = 2;
    std::string sprite;
    std::uint32_t seed = 1;
    bool playOnStart = false;
    bool useUnscaledTime = false;

    void Play();  // from the beginning, also while playing
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const;              // seconds since Play
    float normalizedTime() const;    // 0..1 through the burst

    void Start() override;
    void Update() override;

private:
    bool playing_ = false;
    std::int64_t elapsedTicks_ = 0;
    std::int64_t startFrame_ = -1;
};

}  // namespace engine
