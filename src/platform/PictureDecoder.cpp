/*
 * Reads the size a PNG or JPEG claims straight from its bytes, then has SDL_image decode them and
 * copies the result into tightly packed RGBA rows. Decode goes from cheap checks to costly work:
 * byte count, header, claimed size, and only then the decoder, whose result must match the header.
 * The header readers check lengths before they index, and no state is kept between calls.
 */
#include "platform/PictureDecoder.h"

#include <cstdint>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace huefall {
namespace {
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads `count` bytes, at most four, as a big-endian number: 0x04 0x00 gives 1024. There is no
// bounds check here, so callers must have checked the length.
std::uint32_t Big(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The PNG's first chunk is its header: width and height, four bytes each.
bool PngHeader(std::string_view bytes, PictureDecoder::Header& header) {
    // 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height (4),
    // so the reads at 16 and 20 stay inside.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) return false;
    if (bytes.substr(12, 4) != "IHDR") return false;
    // Capped before the cast, since a claimed 0xFFFFFFFF would turn negative as an int.
    header = {true, static_cast<int>(std::min<std::uint32_t>(Big(bytes, 16, 4), 1u << 30)),
              static_cast<int>(std::min<std::uint32_t>(Big(bytes, 20, 4), 1u << 30))};
    return true;
}

// A JPEG's size is in its start-of-frame segment, after any number of others.
bool JpegHeader(std::string_view bytes, PictureDecoder::Header& header) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return false;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // padding
            // Only one byte is skipped, because the second 0xFF may itself begin the real marker.
            ++at;
            continue;
        }
        const std::size_t length = Big(bytes, at + 2, 2);
        // C4, C8 and CC lie in the range of frame markers but carry no picture size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Height is at +5 and width at +7, two bytes each, so the last byte read is at + 8.
            if (length < 7 || at + 9 > bytes.size()) return false;
            header = {false, static_cast<int>(Big(bytes, at + 7, 2)), static_cast<int>(Big(bytes, at + 5, 2))};
            return true;
        }
        if (length < 2 || marker == 0xD9 || marker == 0xDA) return false;  // the picture data came before any size
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        at += 2 + length;
    }
    return false;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
}  // namespace

bool PictureDecoder::ReadHeader(std::string_view bytes, Header& header) { return PngHeader(bytes, header) || JpegHeader(bytes, header); }

std::shared_ptr<engine::RuntimePictures::Picture> PictureDecoder::Decode(std::string_view bytes, const Limits& limits, std::string& why) {
    Header header;
    if (bytes.size() > limits.mostBytes) {
        why = "The picture's file is larger than " + std::to_string(limits.mostBytes / 1024) + " KiB.";
        return nullptr;
    }
    if (!ReadHeader(bytes, header)) {
        why = "The picture is neither a PNG nor a JPEG.";
        return nullptr;
    }
    // The product is taken as long long so it cannot overflow. With the default limits 2048 x 2048
    // is refused although each side fits, as 4194304 pixels exceed 2097152.
    if (header.width < 1 || header.height < 1 || header.width > limits.largestSide || header.height > limits.largestSide ||
        static_cast<long long>(header.width) * header.height > limits.mostPixels) {
        why = "The picture's size (" + std::to_string(header.width) + " x " + std::to_string(header.height) + ") is out of bounds.";
        return nullptr;
    }
    // SDL reads from the caller's memory without copying it; the 1 below makes the loader close
    // the source even when it fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(source ? IMG_LoadTyped_RW(source, 1, header.png ? "PNG" : "JPG") : nullptr);
    if (!decoded || decoded->w != header.width || decoded->h != header.height) {
        why = "The picture could not be decoded.";
        return nullptr;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        why = "The picture could not be converted.";
        return nullptr;
    }
    auto picture = std::make_shared<engine::RuntimePictures::Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture->rgba.data() + static_cast<std::size_t>(y) * row, static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    return picture;
}

}  // namespace huefall
