// What a listener would hear, measured: the game's sound player plays into SDL's disk driver,
// which writes the mixed output (44.1 kHz, 16-bit, stereo) to a file, and the file is read back.
// The driver is paced faster than real time; positions are counted in output frames, so the
// pace does not matter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavFile.h"

namespace huefall::test {
namespace {
namespace fs = std::filesystem;
using ThemeType = GameEnums::ThemeType;

constexpr int kRate = 44100;
constexpr long kBytesPerFrame = 4;  // two 16-bit channels
// How far behind the file's size a started sound may first be heard: the mixer's buffer, the
// driver's and the file's own write buffer.
constexpr long kLatency = 4096;

struct Output {
    fs::path file;
    long Frames() const {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        return ec ? 0 : static_cast<long>(size) / kBytesPerFrame;
    }
    // Waits until `count` more frames are out after `from`; false when the device stalls.
    bool WaitFrames(long from, long count) const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Frames() < from + count) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

// The left channel of the written file (both carry the same mono sounds).
std::vector<std::int16_t> LeftChannel(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> left(bytes.size() / kBytesPerFrame);
    for (size_t i = 0; i < left.size(); ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * kBytesPerFrame);
        left[i] = static_cast<std::int16_t>(b[0] | b[1] << 8);
    }
    return left;
}

double Rms(const std::vector<std::int16_t>& s, long from, long to) {
    from = std::clamp(from, 0L, static_cast<long>(s.size()));
    to = std::clamp(to, from, static_cast<long>(s.size()));
    double energy = 0;
    for (long i = from; i < to; ++i) energy += static_cast<double>(s[static_cast<size_t>(i)]) * s[static_cast<size_t>(i)];
    return to > from ? std::sqrt(energy / static_cast<double>(to - from)) : 0.0;
}

int Peak(const std::vector<std::int16_t>& s, long from, long to) {
    int peak = 0;
    for (long i = std::max(0L, from); i < std::min(to, static_cast<long>(s.size())); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(s[static_cast<size_t>(i)])));
    }
    return peak;
}

std::vector<std::int16_t> ClipSamples(const std::string& name) {
    std::string error;
    auto wav = engine::WavFile::Read(std::string(HUEFALL_SOUNDS_DIR) + "/" + name + ".wav", error, true);
    EXPECT_TRUE(wav) << name << ": " << error;
    return wav ? wav->samples : std::vector<std::int16_t>{};
}

// The best normalised correlation of the output from `from` with the clip's opening, over the
// start positions the latency allows, and as much more as the call that started it took (`took`).
double Likeness(const std::vector<std::int16_t>& out, long from, const std::vector<std::int16_t>& clip, long took = 0) {
    const long length = kRate / 4;
    double best = 0;
    for (long lag = 0; lag <= kLatency + 1024 + took; lag += 1) {
        const long at = from + lag;
        if (at + length > static_cast<long>(out.size()) || length > static_cast<long>(clip.size())) break;
        double xy = 0, xx = 0, yy = 0;
        for (long k = 0; k < length; k += 2) {
            const double x = out[static_cast<size_t>(at + k)], y = clip[static_cast<size_t>(k)];
            xy += x * y;
            xx += x * x;
            yy += y * y;
        }
        if (xx > 0 && yy > 0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

struct Cue {
    const char* name;
    int index;
    double seconds;
};
constexpr Cue kCues[] = {{"Ball", 0, 0.5}, {"Won", 1, 1.8}, {"Lose", 2, 1.6}, {"Button", 3, 0.18}, {"Refused", 4, 0.3}};

// Between one cue's end and the next: the latency and a stretch of silence to look at.
constexpr double kGap = 0.35;

long FramesOf(double seconds) { return std::lround(seconds * kRate); }

// Points the next device at a fresh file in a folder of the test's own.
Output DiskOutput(const std::string& tag, fs::path& dir) {
    dir = fs::temp_directory_path() / ("huefall-mixed-" + std::to_string(getpid()) + "-" + tag);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Output output{dir / "out.raw"};
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "4", 1);  // a 1024-frame buffer every 4 ms: about six times real time
    return output;
}

TEST(MixedOutputTest, TheThemesMusicAndEachCueAreHeardAndASwitchedOffSourceFallsSilent) {
    fs::path dir;
    const Output output = DiskOutput("cues", dir);

    struct Mark {
        long music, musicCalled, mixStart, mixEnd, silentStart;
        long cue[4], cueCalled[4];  // before and after each call: a busy machine may stall between
        long offStart, offAt, offCalled, offEnd;
    } m{};
    {
        engine::AudioOutput device(true);
        ASSERT_FALSE(device.notice()) << *device.notice();
        AudioFixture f(ThemeType::Space, 1.0f, 1.0f);
        m.music = output.Frames();
        AudioManager& audio = *f.Create();  // loads the clips first: on a busy machine that takes a while
        m.musicCalled = output.Frames();
        ASSERT_TRUE(output.WaitFrames(m.musicCalled, FramesOf(0.6)));
        // The loudest cue over the music, both at full volume.
        m.mixStart = output.Frames();
        audio.PlaySoundEffects("Won", 1, true);
        ASSERT_TRUE(output.WaitFrames(m.mixStart, FramesOf(1.9)));
        m.mixEnd = output.Frames();
        // The cues alone.
        audio.SetMusicVolume(0);
        m.silentStart = output.Frames();
        ASSERT_TRUE(output.WaitFrames(m.silentStart, FramesOf(0.2)));
        for (size_t i = 0; i < 4; ++i) {
            m.cue[i] = output.Frames();
            audio.PlaySoundEffects(kCues[i].name, kCues[i].index, true);
            m.cueCalled[i] = output.Frames();
            ASSERT_TRUE(output.WaitFrames(m.cueCalled[i], FramesOf(kCues[i].seconds + kGap))) << kCues[i].name;
        }
        // A source switched off while its clip still sounds.
        m.offStart = output.Frames();
        audio.PlaySoundEffects("Won", 1, true);
        ASSERT_TRUE(output.WaitFrames(m.offStart, FramesOf(0.4)));
        m.offAt = output.Frames();
        audio.PlaySoundEffects("Won", 1, false);
        m.offCalled = output.Frames();
        ASSERT_TRUE(output.WaitFrames(m.offCalled, FramesOf(0.6)));
        m.offEnd = output.Frames();
    }
    const std::vector<std::int16_t> out = LeftChannel(output.file);
    ASSERT_GE(static_cast<long>(out.size()), m.offEnd);

    // The music: heard, and it is the Space theme's, not another's.
    const double musicRms = Rms(out, m.musicCalled + kLatency, m.mixStart);
    EXPECT_GT(musicRms, 1000) << "the music is nearly silent";
    const long took = m.musicCalled - m.music;
    const double space = Likeness(out, m.music, ClipSamples("MusicSpace"), took);
    EXPECT_GT(space, 0.9) << "the output is not the Space theme's music";
    for (const char* other : {"MusicBasic", "MusicBeach"}) EXPECT_LT(Likeness(out, m.music, ClipSamples(other), took), 0.5) << other;

    // Cue over music at full volumes: nothing reaches full scale.
    const int mixPeak = Peak(out, m.mixStart, m.mixEnd);
    EXPECT_LT(mixPeak, 32767) << "the Won cue over the music clips";

    // Each cue: silence before it, energy from its trigger on.
    EXPECT_LT(Rms(out, m.silentStart + kLatency, m.cue[0]), 20) << "the muted music is still heard";
    for (size_t i = 0; i < 4; ++i) {
        const long end = m.cueCalled[i] + kLatency + FramesOf(kCues[i].seconds);
        const double before = Rms(out, m.cue[i] - FramesOf(0.1), m.cue[i]);
        const double during = Rms(out, m.cue[i], end);
        const double opening = Rms(out, m.cue[i], m.cueCalled[i] + kLatency + FramesOf(0.05));
        EXPECT_LT(before, 20) << kCues[i].name << ": sound before the cue";
        EXPECT_GT(opening, 500) << kCues[i].name << ": no energy when it was triggered";
        EXPECT_LT(Rms(out, end + 256, end + FramesOf(0.15)), 20) << kCues[i].name << ": still sounding after its length";
        std::printf("%-7s RMS %6.0f (%5.1f dBFS), peak %5d; music alone RMS %6.0f (%5.1f dBFS)\n", kCues[i].name, during,
                    20 * std::log10(during / 32768), Peak(out, m.cue[i], end), musicRms, 20 * std::log10(musicRms / 32768));
    }
    std::printf("Won over music: peak %d\n", mixPeak);

    // Switched off mid-clip: heard before, silent after.
    EXPECT_GT(Rms(out, m.offStart + kLatency, m.offAt), 500) << "the Won cue was not heard before it was switched off";
    EXPECT_LT(Rms(out, m.offCalled + kLatency, m.offEnd), 20) << "the switched-off source still sounds";
    fs::remove_all(dir);
}

// Where a sound started at `from` is first heard: the first sample past a whisper.
long Onset(const std::vector<std::int16_t>& out, long from) {
    for (long k = std::max(0L, from); k < static_cast<long>(out.size()); ++k) {
        if (std::abs(static_cast<int>(out[static_cast<size_t>(k)])) > 64) return k;
    }
    return from;
}

long FullScaleSamples(const std::vector<std::int16_t>& s, long from, long to) {
    long count = 0;
    for (long i = std::max(0L, from); i < std::min(to, static_cast<long>(s.size())); ++i) {
        count += std::abs(static_cast<int>(s[static_cast<size_t>(i)])) >= 32767;
    }
    return count;
}

TEST(MixedOutputTest, ThirtyBallCuesAtOnceOverTheMusicNeverReachFullScaleAndOneCueKeepsItsLevel) {
    fs::path dir;
    const Output output = DiskOutput("burst", dir);
    struct Burst {
        const char* name;
        engine::VoiceRules rules;
        long start = 0, end = 0;
    };
    // The second lets every voice through, so only the limiter stands between them and clipping.
    Burst bursts[] = {{"as the game plays", engine::VoiceRules{}}, {"every voice let through", engine::VoiceRules{64, 0.0}}};
    long single = 0;
    {
        engine::AudioOutput device(true);
        ASSERT_FALSE(device.notice()) << *device.notice();
        AudioFixture f(ThemeType::Space, 0.0f, 1.0f);
        AudioManager& audio = *f.Create();
        ASSERT_TRUE(output.WaitFrames(output.Frames(), FramesOf(0.2)));
        single = output.Frames();
        audio.PlaySoundEffects("Ball", 0, true);
        ASSERT_TRUE(output.WaitFrames(single, FramesOf(0.5 + kGap)));
        audio.SetMusicVolume(1);
        for (Burst& b : bursts) {
            engine::Audio::Backend().SetVoiceRules(b.rules);
            ASSERT_TRUE(output.WaitFrames(output.Frames(), FramesOf(0.3)));
            b.start = output.Frames();
            for (int i = 0; i < 30; ++i) audio.PlaySoundEffects("Ball", 0, true);
            ASSERT_TRUE(output.WaitFrames(b.start, FramesOf(0.5 + kGap)));
            b.end = output.Frames();
        }
    }
    const std::vector<std::int16_t> out = LeftChannel(output.file);
    ASSERT_GE(static_cast<long>(out.size()), bursts[1].end);

    // One cue alone comes out at the clip's own level.
    const std::vector<std::int16_t> clip = ClipSamples("Ball");
    const long onset = Onset(out, single);
    const double cueRms = Rms(out, onset, onset + static_cast<long>(clip.size()));
    const double clipRms = Rms(clip, 0, static_cast<long>(clip.size()));
    ASSERT_GT(clipRms, 0);
    EXPECT_NEAR(20 * std::log10(std::max(cueRms, 1.0) / clipRms), 0.0, 1.0) << "one Ball cue: RMS " << cueRms << ", the clip's " << clipRms;
    std::printf("one Ball cue: RMS %.0f (clip %.0f), peak %d\n", cueRms, clipRms, Peak(out, onset, onset + static_cast<long>(clip.size())));

    for (const Burst& b : bursts) {
        const double rms = Rms(out, b.start, b.start + kLatency + FramesOf(0.5));
        EXPECT_EQ(FullScaleSamples(out, b.start, b.end), 0) << b.name;
        EXPECT_GT(rms, 0.7 * cueRms) << b.name << ": the burst is hardly heard";
        std::printf("30 Ball cues over the music, %s: RMS %.0f, peak %d\n", b.name, rms, Peak(out, b.start, b.end));
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace huefall::test
