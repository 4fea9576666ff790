/*
 * Answers from the clock of whichever engine is current, converting its tick counts to seconds on
 * each call.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

float Time::deltaTime() { return Clock::TicksToSeconds(Engine::Current().clock().deltaTicks); }
float Time::unscaledDeltaTime() { return Clock::TicksToSeconds(Engine::Current().clock().unscaledDeltaTicks); }
float Time::time() { return Clock::TicksToSeconds(Engine::Current().clock().ticks); }
float Time::unscaledTime() { return Clock::TicksToSeconds(Engine::Current().clock().unscaledTicks); }
float Time::timeScale() { return Engine::Current().clock().timeScale; }
// A negative scale is stored as 0, so -0.5 stops scaled time instead of running it backwards.
void Time::SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale < 0 ? 0 : scale; }
long long Time::frameCount() { return Engine::Current().clock().frameCount; }

}  // namespace engine
