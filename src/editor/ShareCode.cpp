/*
 * Turns a level into a line of text and back. Encode packs the JSON, puts the format byte and
 * checksum in front and writes it all as Base64; Decode undoes these steps in reverse, testing the
 * result of each before the next relies on it. Failures leave as ShareCodeError with a sentence
 * for the player, and a level is returned only after LayoutCheck has accepted it.
 */
#include "editor/ShareCode.h"

#include <zlib.h>

#include "data/Json.h"
#include "data/RecordJson.h"
#include "editor/Base64Url.h"
#include "editor/LayoutCheck.h"
#include "editor/ShareCodeError.h"
#include "editor/ShareableLevel.h"
#include "editor/ZlibPacking.h"

namespace huefall {
namespace {

// One format byte plus four checksum bytes.
constexpr std::size_t kHeader = 5;

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string Damaged(const std::string& how) { return "The code is damaged (" + how + "); copy it again in full."; }

// Spaces and line breaks that chat programs put into long text are not part of the code.
std::string WithoutBlanks(std::string_view code) {
    std::string text;
    for (char c : code) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') text.push_back(c);
    }
    return text;
}

std::string Unpack(std::string_view packed) {
    ZlibPacking::Problem problem;
    // The limit is passed into the unpacking because a short packed text can expand to a very
    // large one.
    auto json = ZlibPacking::Unpack(packed, ShareCode::kMaxUnpacked, problem);
    if (problem == ZlibPacking::Problem::TooLarge) {
        throw ShareCodeError("The code unpacks to more than " + std::to_string(ShareCode::kMaxUnpacked / 1024) +
                             " KB, more than any level needs; it is refused.");
    }
    if (!json) throw ShareCodeError(Damaged("its packed level is cut short or altered"));
    return *json;
}

LevelId SlotOf(const Json& json) {
    // The order matters: indexing a const nlohmann object requires the key to exist, so contains
    // is asked first.
    if (!json.is_object() || !json.contains("level") || !json["level"].is_string()) {
        throw ShareCodeError("The code does not hold a level in the expected form: it names no level.");
    }
    auto slot = LevelId::Parse(json["level"].get<std::string>());
    if (!slot) throw ShareCodeError("The code does not hold a level in the expected form: its level is not written E:L.");
    return *slot;
}

}  // namespace

std::string ShareCode::Encode(const Level& level, LevelId slot) {
    Json json = Json::object();
    json["level"] = slot.ToString();
    json.update(ShareableLevel::ToJson(level));
    const std::string packed = ZlibPacking::Pack(json.dump());
    std::string bytes(1, static_cast<char>(kFormat));
    const std::uint32_t crc = Crc(packed);
    // Highest byte first: 0x12345678 is written as 12 34 56 78, with shifts of 24, 16, 8 and 0.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((crc >> shift) & 0xFF));
    return Base64Url::Encode(bytes + packed);
}

ShareCode::Decoded ShareCode::Decode(std::string_view code) {
    // Measured before blanks are removed, so they count towards the limit and no oversized text is
    // copied.
    if (code.size() > kMaxCodeLength) throw ShareCodeError("The code is longer than any level's code; it is refused.");
    const std::string text = WithoutBlanks(code);
    if (text.empty()) throw ShareCodeError("The code is empty.");
    const auto bytes = Base64Url::Decode(text);
    if (!bytes) throw ShareCodeError(Damaged("it holds characters or a length no code has"));
    // Exactly 5 bytes would be a header with nothing packed behind it, so at least 6 are needed.
    if (bytes->size() <= kHeader) throw ShareCodeError(Damaged("it is too short"));
    const auto format = static_cast<std::uint8_t>((*bytes)[0]);
    // Tested before the checksum, since a later format may arrange the remaining bytes differently
    // and would otherwise be reported as damaged.
    if (format > kFormat) {
        throw ShareCodeError("The code was made by a newer version of the game (format " + std::to_string(format) +
                             "); update the game to play it.");
    }
    if (format == 0) throw ShareCodeError(Damaged("its format byte is 0"));
    std::uint32_t crc = 0;
    // Rebuilds the number Encode split: 12 34 56 78 grows through 0x12, 0x1234 and 0x123456 to
    // 0x12345678.
    for (std::size_t i = 1; i < kHeader; ++i) crc = (crc << 8) | static_cast<std::uint8_t>((*bytes)[i]);
    const std::string_view packed = std::string_view(*bytes).substr(kHeader);
    // The checksum covers the packed bytes, not the JSON, so damage shows before anything is
    // unpacked.
    if (Crc(packed) != crc) throw ShareCodeError(Damaged("its checksum does not match"));
    Json json;
    try {
        json = RecordJson::Parse(Unpack(packed));
    } catch (const ShareCodeError&) {
        // ShareCodeError is itself a std::exception; without this clause the next one would
        // replace Unpack's precise reason with "it is not JSON".
        throw;
    } catch (const std::exception&) {
        throw ShareCodeError("The code does not hold a level in the expected form: it is not JSON.");
    }
    // Braces evaluate left to right, so a missing level name is reported before any fault in the
    // content.
    Decoded decoded{SlotOf(json), ShareableLevel::FromJson(json)};
    if (auto why = LayoutCheck::WhyUnplayable(*decoded.level)) throw ShareCodeError("The code's level cannot be played. " + *why);
    return decoded;
}

}  // namespace huefall
