// A level's share code (--play-code): decoded from any text, and from any JSON packed into a code
// with a right checksum, so the level checks are reached too. A code that decodes must encode
// and decode again to the same level.
#include <zlib.h>

#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "data/Json.h"
#include "editor/Base64Url.h"
#include "editor/ShareCode.h"
#include "editor/ShareCodeError.h"
#include "editor/ShareableLevel.h"
#include "editor/ZlibPacking.h"

using huefall::ShareCode;
using huefall::ShareCodeError;
using huefall::fuzz::Check;

namespace {

// Input starting with '{' is the code's JSON; any other input is the code's text.
std::string CodeOf(std::string_view input) {
    if (input.empty() || input.front() != '{') return std::string(input);
    const std::string packed = huefall::ZlibPacking::Pack(input);
    const auto crc = static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uInt>(packed.size())));
    std::string bytes(1, static_cast<char>(ShareCode::kFormat));
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((crc >> shift) & 0xFF));
    return huefall::Base64Url::Encode(bytes + packed);
}

}  // namespace

int FuzzShareCode(const std::uint8_t* data, std::size_t size) {
    const std::string code = CodeOf(huefall::fuzz::AsText(data, size));
    ShareCode::Decoded decoded;
    try {
        decoded = ShareCode::Decode(code);
    } catch (const ShareCodeError& e) {
        const std::string_view sentence = e.what();
        Check(!sentence.empty() && sentence.back() == '.', "A share code error is not a sentence: " + std::string(sentence));
        return 0;
    }
    Check(decoded.level != nullptr, "A decoded code holds no level");
    const huefall::Json first = huefall::ShareableLevel::ToJson(*decoded.level);
    ShareCode::Decoded again;
    try {
        again = ShareCode::Decode(ShareCode::Encode(*decoded.level, decoded.slot));
    } catch (const ShareCodeError& e) {
        throw huefall::fuzz::FuzzFinding("A level from a code does not survive its own code (" + std::string(e.what()) +
                                         "):\n" + first.dump());
    }
    Check(again.slot == decoded.slot, "A code's level slot changes when encoded again");
    Check(huefall::ShareableLevel::ToJson(*again.level) == first, "A code's level changes when encoded again:\n" + first.dump());
    return 0;
}
