/*
 * Reads a whole WAV file into memory, up to a size limit, and checks it before use. FindChunks
 * locates the format and data chunks and proves that they lie inside the file, which lets Read
 * take fields at fixed offsets without further bounds checks. A failure at any step returns
 * nullopt with the reason in the error string.
 */
#include "engine/audio/WavFile.h"

#include "engine/LimitedRead.h"

namespace engine {
namespace {

// Little-endian, whatever the host's byte order: bytes 44 AC 00 00 in hex give 44100. The casts to
// unsigned char keep bytes above 127 from sign-extending. The caller must make sure that four
// bytes exist.
std::uint32_t U32(const std::string& b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Offsets point at a chunk's contents, past its 8-byte header. Zero means not found, as contents
// cannot begin before byte 20.
struct Chunks {
    size_t fmt = 0, fmtSize = 0, data = 0, dataSize = 0;
};

// Walks the chunks after "WAVE"; each must fit inside the file.
std::optional<Chunks> FindChunks(const std::string& b, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "it is not a WAV file";
        return std::nullopt;
    }
    Chunks found;
    for (size_t at = 12; at + 8 <= b.size();) {
        const size_t size = U32(b, at + 4);
        // The loop condition guarantees at + 8 bytes, so this subtraction cannot wrap, while
        // adding an untrusted size to the offset might on a 32-bit size_t.
        if (size > b.size() - at - 8) {
            error = "it is cut short";
            return std::nullopt;
        }
        if (b.compare(at, 4, "fmt ") == 0) found = {at + 8, size, found.data, found.dataSize};
        if (b.compare(at, 4, "data") == 0) found = {found.fmt, found.fmtSize, at + 8, size};
        // Chunks are padded to an even length: one of 5 bytes moves the position on by 14.
        at += 8 + size + (size & 1);
    }
    if (!found.fmt || found.fmtSize < 16 || !found.data) {
        error = "it has no format or no sound data";
        return std::nullopt;
    }
    return found;
}

}  // namespace

std::optional<WavFile> WavFile::Read(const std::filesystem::path& file, std::string& error, bool withSamples) {
    LimitedRead read = LimitedRead::From(file, kLargestFile);
    if (read.problem != LimitedRead::Problem::None) {
        error = read.problem == LimitedRead::Problem::TooLarge ? "it is larger than 64 MB"
                : read.reason.empty()                          ? "it cannot be read"
                                                               : read.reason;
        return std::nullopt;
    }
    const std::string& b = read.text;
    auto chunks = FindChunks(b, error);
    if (!chunks) return std::nullopt;
    WavFile wav;
    const std::uint16_t format = U16(b, chunks->fmt);
    wav.channels = U16(b, chunks->fmt + 2);
    wav.sampleRate = static_cast<int>(U32(b, chunks->fmt + 4));
    wav.bitsPerSample = U16(b, chunks->fmt + 14);
    const std::uint16_t blockAlign = U16(b, chunks->fmt + 12);
    // Rates too large for an int turn negative and are refused here. The block size must agree
    // with the other fields, 4 for 16-bit stereo, which also keeps the division below from
    // dividing by zero.
    if (format != 1 || wav.channels < 1 || wav.sampleRate <= 0 || (wav.bitsPerSample != 8 && wav.bitsPerSample != 16) ||
        blockAlign != wav.channels * wav.bitsPerSample / 8) {
        error = "it is not plain 8- or 16-bit PCM";
        return std::nullopt;
    }
    // An incomplete last frame is left out: 10 bytes at 4 per frame give 2 frames.
    wav.frames = static_cast<std::uint32_t>(chunks->dataSize / blockAlign);
    if (withSamples && wav.bitsPerSample == 16) {
        wav.samples.resize(static_cast<size_t>(wav.frames) * static_cast<size_t>(wav.channels));
        for (size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = static_cast<std::int16_t>(U16(b, chunks->data + 2 * i));
    }
    return wav;
}

}  // namespace engine
