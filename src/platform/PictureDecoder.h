#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/RuntimePictures.h"

namespace huefall {

// Turns downloaded PNG or JPEG bytes, which nobody checked, into pixels. The size the header
// claims is bounded before anything is decoded (a small file may claim a huge picture), only
// the format the first bytes name is tried, and the decoded picture must be what the header
// said. On any failure: null and `why`, one sentence.
class PictureDecoder {
public:
    struct Limits {
        int largestSide = 2048;
        long long mostPixels = 2048LL * 1024;
        std::size_t mostBytes = 1024 * 1024;
    };

    static std::shared_ptr<engine::RuntimePictures::Picture> Decode(std::string_view bytes, const Limits& limits, std::string& why);

    struct Header {
        bool png = false;
        int width = 0;
        int height = 0;
    };
    // The format and size the file claims; false when it is neither a PNG nor a JPEG with a size.
    static bool ReadHeader(std::string_view bytes, Header& header);
};

}  // namespace huefall
