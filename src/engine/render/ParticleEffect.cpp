/*
 * Keeps the time of a burst: Play resets it, Update adds ticks until the duration is reached, and
 * the getters turn the ticks into seconds or a fraction.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void ParticleEffect::Play() {
    playing_ = true;
    elapsedTicks_ = 0;
    startFrame_ = gameObject().engine().clock().frameCount;
}

// The elapsed time stays, so time() still tells where the burst stopped.
void ParticleEffect::Stop() { playing_ = false; }

float ParticleEffect::time() const { return Clock::TicksToSeconds(elapsedTicks_); }

// The last step can overshoot the duration, hence the clamp; a duration of 0 counts as finished.
float ParticleEffect::normalizedTime() const { return duration > 0 ? std::clamp(time() / duration, 0.0f, 1.0f) : 1.0f; }

void ParticleEffect::Start() {
    if (playOnStart) Play();
}

void ParticleEffect::Update() {
    const Clock& clock = gameObject().engine().clock();
    if (!playing_ || clock.frameCount == startFrame_) return;  // the frame of Play counts as time 0
    elapsedTicks_ += useUnscaledTime ? clock.unscaledDeltaTicks : clock.deltaTicks;
    if (elapsedTicks_ >= Clock::SecondsToTicks(duration)) playing_ = false;
}

}  // namespace engine
