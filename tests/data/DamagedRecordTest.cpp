/*
 * Runs one table of unreadable stored values through both loading and quarantine. A load must give
 * null and a reason, and quarantine must move the value unchanged to a new key. Seal encrypts
 * under a fixed salt and vector and Flipped changes bits in one byte of the result, so a case
 * fails the same way on each run. The remaining tests check that a readable or absent record is
 * left alone.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/DataEncryptDecrypt.h"
#include "data/DataLoadSaveManager.h"
#include "data/StoreFixture.h"
#include "data/crypto/Base64.h"
#include "engine/Prefs.h"

namespace huefall {
namespace {

using test::PlayerCard;
using Store = DataLoadSaveManager<PlayerCard>;

constexpr const char* kKey = "GameObjectState.json";
constexpr const char* kPass = "mola48613577riun";
const std::string kCardJson = R"({"UserNickName":"Asha","UserGoldCoins":12,"Stars":[3]})";

std::string Seal(const std::string& plain, const std::string& pass = kPass) {
    return DataEncryptDecrypt::EncryptData(plain, pass, Bytes(32, 0x21), Bytes(32, 0x42));
}

// Bytes 0 to 31 are the salt, 32 to 63 the vector and the rest ciphertext. The 54 bytes of
// kCardJson pad to 64, so the whole is 128 bytes and 127 is the last index. A changed vector byte
// changes the same bits of the plaintext: at 33, mask 0x01 turns the opening quote 0x22 into '#',
// which is not JSON, and 0x80 turns it into 0xa2, which is not UTF-8.
std::string Flipped(std::size_t byteIndex, std::uint8_t mask) {
    Bytes bytes = *Base64::Decode(Seal(kCardJson));
    bytes[byteIndex] ^= mask;
    return Base64::Encode(bytes);
}

struct DamagedCase {
    std::string name;
    std::string stored;
    std::string reasonStart;
};

// The reasons follow the stages of opening a value: Base64, length, padding, UTF-8, JSON, shape. A
// case must pass the stages before the one it names. With 64 bytes there is no ciphertext block,
// and 80 leaves 16, half a block.
std::vector<DamagedCase> DamagedCases() {
    return {
        {"empty", "", "too short to hold a salt, a vector and a block (0 bytes)"},
        {"not Base64", "{\"UserNickName\":\"plain\"}", "not Base64 text"},
        {"Base64 with a line break", Seal(kCardJson).insert(40, "\n"), "not Base64 text"},
        {"64 bytes", Base64::Encode(Bytes(64, 1)), "too short to hold a salt, a vector and a block (64 bytes)"},
        {"10 bytes", Base64::Encode(Bytes(10, 1)), "too short to hold a salt, a vector and a block (10 bytes)"},
        {"80 bytes", Base64::Encode(Bytes(80, 1)), "length 80 is not 64 plus a multiple of 32"},
        {"130 bytes", Base64::Encode(Bytes(130, 1)), "length 130 is not 64 plus a multiple of 32"},
        {"wrong pass phrase", Seal(kCardJson, "another phrase"), "wrong pass phrase or damaged data"},
        {"salt flipped", Flipped(5, 0x01), "wrong pass phrase or damaged data"},
        {"vector flipped", Flipped(33, 0x01), "not JSON"},
        {"vector flipped into a stray byte", Flipped(33, 0x80), "plaintext is not UTF-8"},
        {"ciphertext flipped", Flipped(90, 0x01), "wrong pass phrase or damaged data"},
        {"last ciphertext block flipped", Flipped(127, 0x10), "wrong pass phrase or damaged data"},
        {"ciphertext of non-JSON", Seal("This is not JSON at all."), "not JSON"},
        {"truncated JSON", Seal(kCardJson.substr(0, 20)), "not JSON"},
        {"JSON array", Seal("[1,2,3]"), "JSON of the wrong shape"},
        {"JSON of another record", Seal(R"({"UserNickName":["a"],"UserGoldCoins":"many"})"), "JSON of the wrong shape"},
        {"JSON string", Seal("\"GameObjectState\""), "JSON of the wrong shape"},
    };
}

class DamagedRecordTest : public test::StoreFixture {};

TEST_F(DamagedRecordTest, LoadsAsNullWithAReason) {
    for (const auto& c : DamagedCases()) {
        engine::Prefs::SetString(kKey, c.stored);
        auto result = Store().Load(kKey);
        EXPECT_EQ(result.record, nullptr) << c.name;
        EXPECT_EQ(Store().LoadJsonGameDataObject(kKey), nullptr) << c.name;
        // Only the start is compared, so a reason may go on with further detail.
        EXPECT_EQ(result.error.rfind(c.reasonStart, 0), 0u) << c.name << ": " << result.error;
    }
}

TEST_F(DamagedRecordTest, TheUndamagedOriginalLoads) {
    engine::Prefs::SetString(kKey, Seal(kCardJson));
    auto loaded = Store().LoadJsonGameDataObject(kKey);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, (PlayerCard{"Asha", 12, {3}}));
}

TEST_F(DamagedRecordTest, ANumberUnderARecordKeyLoadsAsNull) {
    engine::Prefs::SetInt(kKey, 7);
    auto result = Store().Load(kKey);
    EXPECT_EQ(result.record, nullptr);
    EXPECT_EQ(result.error, "holds a number, not an encrypted record");
}

TEST_F(DamagedRecordTest, QuarantineMovesTheDamagedValueAsideUntouched) {
    std::set<std::string> asideNames;
    // Names are kept across the cases so that the last loop can see whether a later quarantine
    // removed an earlier copy.
    for (const auto& c : DamagedCases()) {
        engine::Prefs::SetString(kKey, c.stored);
        auto aside = Store().QuarantineDamaged(kKey);
        ASSERT_TRUE(aside.has_value()) << c.name;
        EXPECT_EQ(aside->rfind(std::string(kKey) + ".damaged.", 0), 0u) << *aside;
        EXPECT_FALSE(engine::Prefs::HasKey(kKey)) << c.name;
        EXPECT_EQ(engine::Prefs::GetString(*aside, "<missing>"), c.stored) << c.name;
        // Each damaged find keeps its own copy, even several within one second.
        EXPECT_TRUE(asideNames.insert(*aside).second) << *aside;
    }
    for (const auto& name : asideNames) EXPECT_TRUE(engine::Prefs::HasKey(name)) << name;
}

TEST_F(DamagedRecordTest, QuarantineLeavesReadableAndAbsentRecordsAlone) {
    EXPECT_FALSE(Store().QuarantineDamaged(kKey).has_value());
    engine::Prefs::SetString(kKey, Seal(kCardJson));
    EXPECT_FALSE(Store().QuarantineDamaged(kKey).has_value());
    // Seal gives the same text each time, so this shows that the value was not written anew.
    EXPECT_EQ(engine::Prefs::GetString(kKey), Seal(kCardJson));
    // A copy set aside would appear here as a second key.
    EXPECT_EQ(engine::Prefs::Backend().Keys(), std::vector<std::string>{kKey});
}

}  // namespace
}  // namespace huefall
