// The synthesised sounds as the build leaves them: plain WAV files of the chosen lengths, with
// sound in them and no sample at full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace huefall::test {
namespace {

struct Expected {
    const char* name;
    double seconds;
};

// Names are file names without the extension, and the "Music" prefix also picks the looping check
// over the silent-ending one further down.
const Expected kSounds[] = {{"Ball", 0.5},        {"Won", 1.8},         {"Lose", 1.6},        {"Button", 0.18},
                            {"Refused", 0.3},    {"MusicBasic", 8.0}, {"MusicSpace", 8.0}, {"MusicBeach", 8.0}};

// A file that cannot be opened gives an empty string, which the size check in the header test then
// reports.
std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number from its highest byte down: 44 AC 00 00 gives 0x0000AC44, which is
// 44100. The cast stops bytes above 127 from being sign-extended. The caller must make sure that
// `at + 3` is inside the string.
std::uint32_t U32(const std::string& b, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

TEST(SoundFilesTest, EachIsA44100HzMono16BitWavOfItsLength) {
    for (const Expected& e : kSounds) {
        const std::string file = std::string(HUEFALL_SOUNDS_DIR) + "/" + e.name + ".wav";
        const std::string b = Bytes(file);
        // 44 bytes is the plain header: 12 for RIFF, 24 for the format chunk and 8 for the data
        // chunk's own header. It also keeps the fixed offsets below in range.
        ASSERT_GE(b.size(), 44u) << file;
        EXPECT_EQ(b.substr(0, 4), "RIFF") << e.name;
        // The RIFF size leaves out its own first 8 bytes. Half a second is 22050 samples or 44100
        // data bytes, so the file has 44144 bytes, this field holds 44136 and the data size 44100.
        EXPECT_EQ(U32(b, 4), b.size() - 8) << e.name;
        EXPECT_EQ(b.substr(8, 8), "WAVEfmt ") << e.name;
        EXPECT_EQ(b.substr(36, 4), "data") << e.name;
        // Equality means that nothing may follow the samples, such as a chunk of tags.
        EXPECT_EQ(U32(b, 40), b.size() - 44) << e.name;
        std::string error;
        auto wav = engine::WavFile::Read(file, error);
        ASSERT_TRUE(wav) << e.name << ": " << error;
        EXPECT_EQ(wav->sampleRate, 44100) << e.name;
        EXPECT_EQ(wav->channels, 1) << e.name;
        EXPECT_EQ(wav->bitsPerSample, 16) << e.name;
        // The tolerance is the length of one sample, which allows for rounding seconds to whole
        // samples.
        EXPECT_NEAR(wav->seconds(), e.seconds, 1.0 / 44100) << e.name;
    }
}

TEST(SoundFilesTest, EachIsAudibleAndNeverClips) {
    for (const Expected& e : kSounds) {
        std::string error;
        auto wav = engine::WavFile::Read(std::string(HUEFALL_SOUNDS_DIR) + "/" + e.name + ".wav", error, true);
        ASSERT_TRUE(wav) << e.name << ": " << error;
        int peak = 0;
        double energy = 0;
        for (std::int16_t s : wav->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            // Summed as double: two squares of -32768 already exceed a 32-bit int, and the music
            // has 352800 samples.
            energy += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(energy / static_cast<double>(wav->samples.size()));
        EXPECT_LT(peak, 32000) << e.name << " reaches full scale";
        EXPECT_GT(peak, 8000) << e.name << " is too quiet";
        EXPECT_GT(rms, 500) << e.name << " is nearly silent";
    }
}

TEST(SoundFilesTest, MusicLoopsWithoutAJumpAndCuesEndInSilence) {
    for (const Expected& e : kSounds) {
        std::string error;
        auto wav = engine::WavFile::Read(std::string(HUEFALL_SOUNDS_DIR) + "/" + e.name + ".wav", error, true);
        ASSERT_TRUE(wav) << e.name;
        const auto& s = wav->samples;
        if (std::string(e.name).starts_with("Music")) {
            // The step from the last sample back to the first is no bigger than a normal step.
            int largestStep = 0;
            for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
            // A looping player goes straight from the last sample to the first. If neighbours
            // differ by at most 900, say, a seam of 700 passes and one of 1500 would be heard as a
            // click.
            EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << e.name;
        } else {
            // A cue does not loop, so it has to fade to nearly nothing by itself; 200 is about 0.6
            // % of full scale.
            EXPECT_LT(std::abs(static_cast<int>(s.back())), 200) << e.name << " ends with a click";
        }
        EXPECT_LT(std::abs(static_cast<int>(s.front())), 200) << e.name << " starts with a click";
    }
}

// The mixer adds what plays at once: the loudest cue on the loudest music, both at full volume,
// stays under full scale.
TEST(SoundFilesTest, ACueOverTheMusicNeverReachesFullScale) {
    // A file that cannot be read fails the check here and counts as peak 0, so the remaining pairs
    // are still tested.
    auto peakOf = [](const char* name) {
        std::string error;
        auto wav = engine::WavFile::Read(std::string(HUEFALL_SOUNDS_DIR) + "/" + name + ".wav", error, true);
        EXPECT_TRUE(wav) << name << ": " << error;
        int peak = 0;
        for (std::int16_t s : wav ? wav->samples : std::vector<std::int16_t>{}) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    };
    for (const char* music : {"MusicBasic", "MusicSpace", "MusicBeach"}) {
        for (const char* cue : {"Ball", "Won", "Lose", "Button", "Refused"}) {
            // Adding the two peaks is the worst case, as if both fell on the same sample: 14000
            // and 15000 give 29000 and pass. The real mix of the pair cannot be higher, whenever
            // the cue starts.
            EXPECT_LT(peakOf(music) + peakOf(cue), 32000) << cue << " over " << music;
        }
    }
}

}  // namespace
}  // namespace huefall::test
