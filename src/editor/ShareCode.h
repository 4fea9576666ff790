#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/Level.h"
#include "replay/LevelId.h"

namespace huefall {

// A level as one line of text to pass around: URL-safe Base64 of
//   [format byte][CRC-32 of what follows, big-endian][zlib-packed JSON]
// where the JSON is {"level": "E:L", ...the playable content (ShareableLevel)}. The format byte
// comes first so that a later format can change all the rest; this build reads format 1.
// Decoding is bounded at every step and the level is checked (LayoutCheck) before anyone plays it.
class ShareCode {
public:
    static constexpr std::uint8_t kFormat = 1;
    static constexpr std::size_t kMaxCodeLength = 64 * 1024;
    static constexpr std::size_t kMaxUnpacked = 256 * 1024;

    struct Decoded {
        LevelId slot;  // where the level was made; it plays there
        std::shared_ptr<Level> level;
    };

    static std::string Encode(const Level& level, LevelId slot);
    // Throws ShareCodeError with the reason for the player.
    static Decoded Decode(std::string_view code);
};

}  // namespace huefall
