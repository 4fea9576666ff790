/*
 * Checks when a particle burst plays and stops: it runs on game time, at sixty frames to the
 * second, and can be played again once it has ended.
 */
#include <gtest/gtest.h>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/render/ParticleEffect.h"

using namespace engine;

TEST(ParticleEffect, ABurstPlaysForItsDurationOfGameTimeAndCanStartOver) {
    EngineHarness h;
    auto* burst = CreateGameObject("Sparks")->AddComponent<ParticleEffect>();
    burst->duration = 0.5f;
    h.Step();
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();
    h.Step(15);
    EXPECT_TRUE(burst->isPlaying());
    // 15 frames are 0.25 s, half of the 0.5 s duration.
    EXPECT_FLOAT_EQ(burst->normalizedTime(), 0.5f);
    Time::SetTimeScale(0);
    // Without the pause, these 30 frames would outlast the burst.
    h.Step(30);
    EXPECT_TRUE(burst->isPlaying()) << "paused with the game";
    Time::SetTimeScale(1);
    h.Step(15);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FLOAT_EQ(burst->time(), 0);
}

TEST(ParticleEffect, PlayOnStartBeginsWithTheObjectsFirstFrame) {
    EngineHarness h;
    auto* burst = CreateGameObject("Confetti")->AddComponent<ParticleEffect>();
    burst->playOnStart = true;
    h.Step();
    EXPECT_TRUE(burst->isPlaying());
}
