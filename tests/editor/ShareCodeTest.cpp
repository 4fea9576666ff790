/*
 * Checks that a level survives the trip through a share code and that a bad code is refused with a
 * ShareCodeError giving the fitting reason. Codes are made in two ways: ShareCode::Encode gives
 * good ones, which tests then spoil as text, while CodeOf wraps a JSON body by hand, so that a
 * wrong level arrives under a right checksum. The table test pairs each kind of damage with a
 * piece of the expected message, and a seeded loop then tries random damage.
 */
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "data/Json.h"
#include "editor/Base64Url.h"
#include "editor/CatalogueFile.h"
#include "editor/LayoutCheck.h"
#include "editor/ShareCode.h"
#include "editor/ShareCodeError.h"
#include "editor/ShareableLevel.h"
#include "editor/ZlibPacking.h"

namespace huefall {
namespace {

// The slot has to exist in the packed catalogue, because the result of Find is dereferenced. The
// level is returned by value, so it outlives the catalogue loaded within this one expression.
Level PackedLevel(LevelId slot) { return *CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), slot); }

// A code made by hand from the JSON body, with a right checksum, so that only the level is wrong.
std::string CodeOf(const std::string& body, uint8_t format = ShareCode::kFormat) {
    const std::string packed = ZlibPacking::Pack(body);
    // The bytes before encoding are one format byte, four checksum bytes and the packed body. The
    // checksum runs over the packed body alone, so another format value still goes with a right
    // checksum.
    std::string bytes(1, static_cast<char>(format));
    // CRC-32 (the zlib polynomial), written out here so the test does not trust the code under test.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : packed) {
        crc ^= c;
        // Subtracting the low bit from zero gives all ones when the bit is 1 and zero when it is
        // 0, so the polynomial is mixed in only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    // Most significant byte first: a checksum of 0x12345678 is written as 12 34 56 78. The other
    // order would fail the checksum in all the hand-made codes.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((crc >> shift) & 0xFF));
    return Base64Url::Encode(bytes + packed);
}

Json BodyOf(LevelId slot) {
    Json body = Json::object();
    body["level"] = slot.ToString();
    // The fields of the level are merged in beside "level", so slot and content sit in one flat
    // object and a test can edit either.
    body.update(ShareableLevel::ToJson(PackedLevel(slot)));
    return body;
}

TEST(ShareCode, ALevelComesBackWithTheSameContent) {
    const LevelId slot{0, 6};
    const Level level = PackedLevel(slot);
    const std::string code = ShareCode::Encode(level, slot);
    // npos means that no character falls outside the URL-safe alphabet, so there is no '+', '/' or
    // '=' padding in the code.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
    const auto decoded = ShareCode::Decode(code);
    EXPECT_EQ(decoded.slot, slot);
    // The levels are compared through their shareable JSON, so the test covers what a code carries
    // and not other data a Level may hold.
    EXPECT_EQ(ShareableLevel::ToJson(*decoded.level), ShareableLevel::ToJson(level));
    // Chat programs break long lines; the code still reads.
    EXPECT_NO_THROW(ShareCode::Decode(code.substr(0, 10) + "\n " + code.substr(10)));
}

// The control for the table below: since an unedited hand-made code is accepted, a refusal there
// comes from the edit and not from the way CodeOf builds its bytes.
TEST(ShareCode, TheHandMadeCodeOfAGoodLevelReads) {
    EXPECT_NO_THROW(ShareCode::Decode(CodeOf(BodyOf({0, 4}).dump())));
}

// One row of the refusal table. The code is a function, so the catalogue is loaded and the code
// built when the test runs, not while the table is being set up.
struct Damage {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<std::string()> code;
    const char* reason;  // a piece of the sentence
};

std::string Good() { return ShareCode::Encode(PackedLevel({0, 5}), {0, 5}); }

// The edit is made before packing and the checksum is taken afterwards, so the code is sound as
// text and Decode gets as far as the changed field.
std::string Edited(const std::function<void(Json&)>& edit, LevelId slot = {0, 5}) {
    Json body = BodyOf(slot);
    edit(body);
    return CodeOf(body.dump());
}

// Returns a reference into the body, so assigning through it changes the body itself. The index
// counts from 0 while the messages count from 1: the row that moves object 0 expects "Object 1
// lies outside".
Json& Object(Json& body, size_t i) { return body["NonBoosters"][i]; }

class DamagedCode : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCode, IsRefusedWithItsReason) {
    // Caught by hand because the message has to be read. An exception of another type is not
    // caught here and fails the test.
    try {
        ShareCode::Decode(GetParam().code());
        FAIL() << "the code was accepted";
    } catch (const ShareCodeError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

// The rows go from damaged text to a damaged level. HeaderOnly keeps 6 characters, which carry 36
// bits or 4 whole bytes, fewer than the 5 of format and checksum. Huge packs to little but unpacks
// to 12 bytes over the limit. DeepJson is well-formed, yet its 200 nested arrays are refused as
// "not JSON". Rows that name amounts rely on level 0:5 as packed, with two buckets placed and two
// spawners, so a change to that level can break them.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedCode,
    testing::Values(
        Damage{"Empty", [] { return std::string("  "); }, "empty"},
        Damage{"ForeignCharacters", [] { return "abc$" + Good(); }, "damaged"},
        Damage{"ImpossibleLength", [] { return Good() + "A"; }, "damaged"},
        Damage{"Truncated", [] { std::string c = Good(); return c.substr(0, c.size() / 2); }, "damaged"},
        Damage{"HeaderOnly", [] { return Good().substr(0, 6); }, "too short"},
        Damage{"FlippedCharacter", [] { std::string c = Good(); c[c.size() / 2] = c[c.size() / 2] == 'A' ? 'B' : 'A'; return c; }, "checksum"},
        Damage{"NewerFormat", [] { return CodeOf(BodyOf({0, 5}).dump(), 2); }, "newer version"},
        Damage{"FormatZero", [] { return CodeOf(BodyOf({0, 5}).dump(), 0); }, "format byte"},
        Damage{"Huge", [] { return CodeOf(std::string(ShareCode::kMaxUnpacked + 10, ' ') + "{}"); }, "unpacks to more than"},
        Damage{"TooLong", [] { return std::string(ShareCode::kMaxCodeLength + 1, 'A'); }, "longer than"},
        Damage{"NotJson", [] { return CodeOf("level 0:5"); }, "not JSON"},
        Damage{"DeepJson", [] { return CodeOf(std::string(200, '[') + std::string(200, ']')); }, "not JSON"},
        Damage{"NoSlot", [] { return Edited([](Json& b) { b.erase("level"); }); }, "names no level"},
        Damage{"BadSlot", [] { return Edited([](Json& b) { b["level"] = "zero"; }); }, "E:L"},
        Damage{"BagNotText", [] { return Edited([](Json& b) { Object(b, 0)["type"] = 4; }); }, "not text"},
        Damage{"CountNotNumber", [] { return Edited([](Json& b) { b["BucketCount"] = "2"; }); }, "BucketCount"},
        Damage{"MoreBucketsThanPlaced", [] { return Edited([](Json& b) { b["BucketCount"] = 3; }); }, "asks for 3 buckets but places 2"},
        Damage{"NoBucketAsked", [] { return Edited([](Json& b) { b["BucketCount"] = 0; }); }, "at least one bucket"},
        Damage{"SpawnerOutsideRight", [] { return Edited([](Json& b) { b["Spawnee"][0]["spawneeXpos"] = "4"; }); }, "Spawner 1 lies outside the play area"},
        Damage{"SpawnerOutsideTop", [] { return Edited([](Json& b) { b["Spawnee"][1]["spawneeYpos"] = "6"; }); }, "Spawner 2 lies outside the play area"},
        Damage{"ObjectOutside", [] { return Edited([](Json& b) { Object(b, 0)["positonY"] = "-5.5"; }); }, "Object 1 lies outside"},
        Damage{"MovingTargetOutside", [] { return Edited([](Json& b) { Object(b, 1)["isMovingEnable"] = "true"; Object(b, 1)["movingPosX"] = "9"; }); }, "second point"},
        Damage{"UnknownKind", [] { return Edited([](Json& b) { Object(b, 0)["type"] = "47"; }); }, "from 0 to 46"},
        Damage{"UnknownColour", [] { return Edited([](Json& b) { b["Spawnee"][0]["color"] = "9"; }); }, "from 0 to 8"},
        Damage{"TwoPipesThreeSpawners", [] { return Edited([](Json& b) { b["Spawnee"].push_back(b["Spawnee"][0]); }); }, "two spawn pipes and 3 spawners"},
        Damage{"NoSpawner", [] { return Edited([](Json& b) { b["Spawnee"] = Json::array(); }); }, "no spawner"},
        Damage{"NoObjects", [] { return Edited([](Json& b) { b["NonBoosters"] = Json::array(); }); }, "places no objects"},
        Damage{"BoosterNotNumber", [] { return Edited([](Json& b) { b["Boosters"]["Glue"] = "x"; }); }, "\"Boosters\""},
        Damage{"BoostersNotRecord", [] { return Edited([](Json& b) { b["Boosters"] = Json::array(); }); }, "\"Boosters\""},
        Damage{"NegativeAllowance", [] { return Edited([](Json& b) { b["Boosters"]["Glue"] = -3; }); }, "allowance of Glue is -3"},
        Damage{"NotAFlag", [] { return Edited([](Json& b) { Object(b, 0)["isMovingEnable"] = "1"; }); }, "true or false"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Random damage anywhere in a code ends in a refusal or a playable level, never a crash.
TEST(ShareCode, RandomDamageIsRefusedOrHarmless) {
    const std::string good = Good();
    // A fixed seed, and remainders instead of a library distribution, give the same damage in
    // every run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string code = good;
        // Replaces one to four characters. A draw can pick the character already there, so a round
        // may leave the code as it was.
        for (int n = 0; n < 1 + round % 4; ++n) code[random() % code.size()] = alphabet[random() % alphabet.size()];
        // Every third round also cuts the code to a random length, from empty to one character
        // short of the whole.
        if (round % 3 == 0) code.resize(random() % code.size());
        try {
            const auto decoded = ShareCode::Decode(code);
            // A code that still decodes must hold a playable level. Exceptions other than
            // ShareCodeError are not caught below and fail the test.
            EXPECT_EQ(LayoutCheck::WhyUnplayable(*decoded.level), std::nullopt);
        } catch (const ShareCodeError&) {
            ++refused;
        }
    }
    // Not all 300 rounds have to be refused, since some may change nothing. The bound still fails
    // if damage begins to pass unnoticed.
    EXPECT_GT(refused, 250) << "the checksum lets few changes through";
}

}  // namespace
}  // namespace huefall
