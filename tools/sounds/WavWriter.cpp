/*
 * Builds a whole WAV file in memory, header first and then the samples, and puts it in place
 * through a temporary file. The Put helpers append the low byte first, as the format demands,
 * whatever the machine's own byte order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sounds {
namespace {

void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xff);
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Buffer& samples, std::string& error) {
    constexpr std::uint16_t kChannels = 1, kBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's
    // header, then the samples.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, kChannels);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * kChannels * kBits / 8);
    Put16(out, kChannels * kBits / 8);
    Put16(out, kBits);
    out += "data";
    Put32(out, dataBytes);
    for (float v : samples) {
        // Clamping first keeps the cast in range: 1.5 becomes 32767, and -1 becomes -32767.
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(s));
    }
    // Written beside the target and renamed, so a build stopped halfway leaves no cut file.
    const auto partial = std::filesystem::path(file).concat(".part");
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        // The write also fails when the file could not be opened, so one test covers both.
        if (!stream.write(out.data(), static_cast<std::streamsize>(out.size()))) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    // The block above has closed the stream, so its buffer is handed over before the rename.
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) error = "cannot move " + partial.string() + " into place: " + ec.message();
    return !ec;
}

}  // namespace sounds
