#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A PCM WAV file's format, and its samples when asked for (16-bit only). Reading checks the
// RIFF structure, so a cut or foreign file is refused with a reason instead of half-read.
struct WavFile {
    static constexpr std::uintmax_t kLargestFile = 64u << 20;

    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::uint32_t frames = 0;
    std::vector<std::int16_t> samples;  // interleaved; filled with withSamples

    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }

    static std::optional<WavFile> Read(const std::filesystem::path& file, std::string& error, bool withSamples = false);
};

}  // namespace engine
