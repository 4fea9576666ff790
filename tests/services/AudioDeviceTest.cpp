// The engine's sound output on SDL_mixer (the dummy driver stands in for a sound card) and the
// silent fallback when there is no device.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/EngineHarness.h"
#include "engine/Objects.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace huefall::test {
namespace {

// A failed load is recorded with EXPECT, which does not end the test, so the caller then gets a
// null pointer and the loader's reason is in the log.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    std::string error;
    auto clip = engine::AudioClip::Load(std::string(HUEFALL_SOUNDS_DIR) + "/" + name + ".wav", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

TEST(AudioDeviceTest, OnADeviceSourcesPlayLoopStopAndFollowTheirVolume) {
    // SDL picks its audio driver from this variable when audio starts, so it has to be set before
    // the AudioOutput is constructed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioOutput output(true);
    ASSERT_FALSE(output.notice()) << *output.notice();
    EXPECT_STREQ(engine::Audio::Backend().name(), "SDL_mixer");
    // Declared after the output, so it is destroyed first: the sources go while the backend they
    // play on still exists.
    engine::EngineHarness h;
    auto* source = engine::CreateGameObject("Music")->AddComponent<engine::AudioSource>();
    source->clip = Clip("MusicBasic");
    source->loop = true;
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot(Clip("Ball"), 0.5f);
    // A volume above the range is held at its top: 2.0 reads back as 1.0.
    source->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // Disabling the source ends even a looping sound. The test calls Play again after enabling it
    // and does not count on the loop resuming by itself.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioDeviceTest, ManyOneShotsAtOnceNeverFailAndOldVoicesAreNotConfusedWithNewOnes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioOutput output(true);
    ASSERT_FALSE(output.notice());
    engine::EngineHarness h;
    auto ball = Clip("Ball");
    auto* a = engine::CreateGameObject("A")->AddComponent<engine::AudioSource>();
    auto* b = engine::CreateGameObject("B")->AddComponent<engine::AudioSource>();
    for (int i = 0; i < 200; ++i) a->PlayOneShot(ball);  // more than there are channels: the rest are dropped
    EXPECT_TRUE(a->isPlaying());
    a->Stop();
    b->PlayOneShot(ball);  // on a channel that a's voices used
    // The voices a started are over, but b may now sound on one of their channels. A stop that
    // went by channel alone would silence b here.
    a->Stop();
    EXPECT_TRUE(b->isPlaying());
}

TEST(AudioDeviceTest, OnEitherBackendAClipPastItsVoiceLimitRestartsItsOldestAndAStartTooSoonIsDropped) {
    // The first driver gives the SDL_mixer backend and the second the silent one, and both have to
    // keep the same voice rules. The output is made anew in each pass so that the changed variable
    // takes effect.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        engine::AudioOutput output(true);
        engine::EngineHarness h;
        engine::AudioBackend& backend = engine::Audio::Backend();
        auto clip = Clip("Ball");
        const auto& decoded = clip->Decoded();
        ASSERT_TRUE(decoded) << driver;
        // Looping voices sound until stopped, so how long the test takes does not matter.
        auto start = [&] { return backend.Start(decoded, clip->length(), true, 1.0f); };
        // The rules are a limit on voices per clip and a smallest gap between starts. With a limit
        // of 2 and no gap, the third start is accepted and takes the place of the first voice,
        // while the second and third sound on.
        backend.SetVoiceRules({2, 0.0});
        const auto first = start(), second = start(), third = start();
        for (auto voice : {first, second, third}) EXPECT_NE(voice, engine::AudioBackend::kNoVoice) << driver;
        EXPECT_FALSE(backend.IsPlaying(first)) << driver << ": the oldest voice was not restarted";
        EXPECT_TRUE(backend.IsPlaying(second)) << driver;
        EXPECT_TRUE(backend.IsPlaying(third)) << driver;
        // The gap is now far longer than the test can take, so the next start is dropped. The clip
        // is at its limit too, so this also shows that a dropped start does not push out the
        // oldest voice.
        backend.SetVoiceRules({2, 600.0});
        EXPECT_EQ(start(), engine::AudioBackend::kNoVoice) << driver << ": a start right after another was not dropped";
        EXPECT_TRUE(backend.IsPlaying(second) && backend.IsPlaying(third)) << driver;
        backend.Stop(second);
        backend.Stop(third);
        // The long gap is still set and hardly any time has passed, yet this start is accepted:
        // the gap holds back a clip only while one of its voices sounds.
        EXPECT_NE(start(), engine::AudioBackend::kNoVoice) << driver << ": a clip with nothing sounding could not start";
    }
}

TEST(AudioDeviceTest, WithoutADeviceTheGameGoesOnSilentlyWithANotice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::AudioOutput output(true);
    ASSERT_TRUE(output.notice());
    // A find result of 0 means the notice begins with these words. The game run tests search the
    // program's error output for the same words, so a change here affects them too.
    EXPECT_EQ(output.notice()->find("No audio device ("), 0u) << *output.notice();
    EXPECT_EQ(output.notice()->find('\n'), std::string::npos);
    EXPECT_STREQ(engine::Audio::Backend().name(), "silent");
    engine::EngineHarness h;
    auto* source = engine::CreateGameObject("Cue")->AddComponent<engine::AudioSource>();
    source->PlayOneShot(Clip("Ball"));
    EXPECT_TRUE(source->isPlaying());  // silent, but it keeps the clip's time
}

TEST(AudioDeviceTest, ClipsMadeOnOneBackendPlayOnTheNext) {
    auto clip = Clip("Won");  // decoded for the silent backend
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        engine::AudioOutput output(true);
        ASSERT_FALSE(output.notice());
        engine::EngineHarness h;
        auto* source = engine::CreateGameObject("Cue")->AddComponent<engine::AudioSource>();
        source->PlayOneShot(clip);
        EXPECT_TRUE(source->isPlaying());
    }
    // Leaving the block destroyed the output, and that puts the silent backend back in place. The
    // clip outlives both changes.
    EXPECT_STREQ(engine::Audio::Backend().name(), "silent");
}

TEST(AudioDeviceTest, FilesThatAreNotPcmWavAreRefusedWithAReason) {
    const auto dir = std::filesystem::temp_directory_path() / ("huefall-wav-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The length is given because the text holds zero bytes, and a string built from the bare
    // literal would end at the first one. The header announces a format chunk of 16 bytes; the
    // "cut" case supplies only 4 of them, and the "float" case has format tag 3 where PCM has 1.
    const std::string header = std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20);
    const Case cases[] = {
        {"empty", "", "not a WAV"},
        {"text", "hello, this is not sound", "not a WAV"},
        {"cut", header + std::string("\x01\0\x01\0", 4), "cut short"},
        {"no data", header + std::string("\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0", 16), "no format or no sound"},
        {"float", header + std::string("\x03\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\0\0\0\0", 24), "not plain"},
    };
    for (const Case& c : cases) {
        const auto file = dir / (std::string(c.name) + ".wav");
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Load opens it.
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_FALSE(engine::AudioClip::Load(file, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(engine::AudioClip::Load(dir / "missing.wav", error));
    EXPECT_FALSE(error.empty());
    // The checks above are all EXPECT, so a failing case does not skip this removal.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace huefall::test
