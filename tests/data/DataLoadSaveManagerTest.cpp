/*
 * Takes a small record through the store's save and load and looks at what lies under the key in
 * between. Saving turns the record into indented JSON, encrypts it with the pass phrase from the
 * settings and puts Base64 text into Prefs; loading reverses this, and turns to a packed asset
 * just for certain names with no stored value. Prefs and Settings are shared by the store and the
 * tests, so many tests read or replace the stored text directly to see what the store itself does
 * not report.
 */
#include <gtest/gtest.h>

#include "data/DataEncryptDecrypt.h"
#include "data/DataLoadSaveManager.h"
#include "data/StoreFixture.h"
#include "data/crypto/Base64.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

namespace huefall {
namespace {

using test::PlayerCard;
using Store = DataLoadSaveManager<PlayerCard>;

constexpr const char* kKey = "UserDataModelState.json";
// Has to equal the phrase the store uses when no setting is given, since the tests encrypt and
// decrypt with it directly.
constexpr const char* kPass = "mola48613577riun";

// Three-byte UTF-8 characters, written as escapes so the test does not depend on the source file's
// encoding. They have to survive JSON, encryption and Base64 unchanged.
const PlayerCard kDevanagari{"\xe0\xa4\x97\xe0\xa5\x87\xe0\xa4\x82\xe0\xa4\xa6 \xe0\xa4\x96\xe0\xa4\xbf\xe0\xa4\xb2"
                             "\xe0\xa4\xbe\xe0\xa4\xa1\xe0\xa4\xbc\xe0\xa5\x80",
                             340, {3, 2, 0, 1}};

class DataLoadSaveManagerTest : public test::StoreFixture {};

TEST_F(DataLoadSaveManagerTest, SavedRecordLoadsEqualAfterReopening) {
    Store().SaveJsonGameDataObject(kDevanagari, kKey);
    // After this the record has to come from the preferences file, not from what the first
    // connection held.
    Reopen();
    auto loaded = Store().LoadJsonGameDataObject(kKey);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, kDevanagari);
}

TEST_F(DataLoadSaveManagerTest, StoresIndentedJsonEncryptedUnderTheDefaultPassPhrase) {
    Store().SaveJsonGameDataObject(kDevanagari, kKey);
    std::string stored = engine::Prefs::GetString(kKey);
    ASSERT_TRUE(Base64::Decode(stored).has_value());
    EXPECT_EQ(stored.find("UserNickName"), std::string::npos);
    // The decrypted text must match this dump exactly, so the two-space indent and the member
    // order are part of the stored form.
    nlohmann::ordered_json expected = kDevanagari;
    EXPECT_EQ(DataEncryptDecrypt::DecryptData(stored, kPass), expected.dump(2));
}

TEST_F(DataLoadSaveManagerTest, PassPhraseComesFromTheSetting) {
    engine::Settings::Set("store.passPhrase", "a deployment's own phrase");
    Store().SaveJsonGameDataObject(kDevanagari, kKey);
    std::string stored = engine::Prefs::GetString(kKey);
    // A wrong phrase is detected and thrown as a format error; it does not yield garbage text.
    EXPECT_THROW(DataEncryptDecrypt::DecryptData(stored, kPass), StoreFormatError);
    EXPECT_NO_THROW(DataEncryptDecrypt::DecryptData(stored, "a deployment's own phrase"));
    ASSERT_NE(Store().LoadJsonGameDataObject(kKey), nullptr);
    // With the setting gone the store is back on its default phrase and can no longer open the
    // record. Changing the phrase therefore cuts off records saved before.
    engine::Settings::Clear();
    EXPECT_EQ(Store().LoadJsonGameDataObject(kKey), nullptr);
}

TEST_F(DataLoadSaveManagerTest, TwoSavesOfOneRecordStoreDifferentText) {
    Store().SaveJsonGameDataObject(kDevanagari, kKey);
    std::string first = engine::Prefs::GetString(kKey);
    Store().SaveJsonGameDataObject(kDevanagari, kKey);
    std::string second = engine::Prefs::GetString(kKey);
    // Each save encrypts afresh, so equal records give different stored text. Whether a record
    // changed can be told only from the decrypted text.
    EXPECT_NE(first, second);
    EXPECT_EQ(DataEncryptDecrypt::DecryptData(first, kPass), DataEncryptDecrypt::DecryptData(second, kPass));
}

TEST_F(DataLoadSaveManagerTest, AbsentRecordWithoutPackedDefaultIsNull) {
    // An asset file is named after the record plus ".json", hence the doubled ending. Both files
    // exist, yet neither is used: the fallback depends on a fixed set of names, not on which files
    // are present.
    WriteAsset("GameUserState.json.json", R"({"UserNickName":"packed"})");
    WriteAsset("localisation.json", R"({"UserNickName":"packed"})");
    for (const char* key : {"GameUserState.json", "localisation", "DefaultGameTime"}) {
        auto result = Store().Load(key);
        EXPECT_EQ(result.record, nullptr) << key;
        EXPECT_EQ(result.source, RecordSource::None) << key;
        EXPECT_EQ(result.error, "no stored record and no packed default") << key;
    }
}

TEST_F(DataLoadSaveManagerTest, StoredRecordWinsOverThePackedOneOfTheSameName) {
    WriteAsset("UserUpdate.json", R"({"UserNickName":"packed","UserGoldCoins":5})");
    // Loaded before anything is saved under the name, so the same key shows both sources in turn.
    auto packed = Store().Load("UserUpdate");
    ASSERT_NE(packed.record, nullptr);
    EXPECT_EQ(packed.source, RecordSource::Packed);
    EXPECT_EQ(packed.record->UserNickName, "packed");

    Store().SaveJsonGameDataObject(kDevanagari, "UserUpdate");
    auto stored = Store().Load("UserUpdate");
    ASSERT_NE(stored.record, nullptr);
    EXPECT_EQ(stored.source, RecordSource::Stored);
    EXPECT_EQ(*stored.record, kDevanagari);
}

TEST_F(DataLoadSaveManagerTest, EveryPackedNameFallsBackToItsResource) {
    for (const char* name : {"DefaultGameState", "DefaultGameObjectProperties", "DefaultUserProperties",
                             "AlertInstructionText", "UserUpdate"}) {
        // Tried before the asset is written: a name that should have a packed default gives a
        // different error from one that has none, and it names the folder searched. The load that
        // follows succeeds, so the earlier miss is not remembered.
        EXPECT_EQ(Store().Load(name).error, "the packed resource is missing from " + engine::Resources::AssetsDir().string() +
                                                "; reinstall the game or set HUEFALL_ASSETS to its assets folder")
            << name;
        WriteAsset(std::string(name) + ".json", R"({"UserGoldCoins":7})");
        auto loaded = Store().LoadJsonGameDataObject(name);
        ASSERT_NE(loaded, nullptr) << name;
        EXPECT_EQ(loaded->UserGoldCoins, 7);
    }
}

TEST_F(DataLoadSaveManagerTest, DamagedStoredRecordDoesNotFallBackToThePackedOne) {
    WriteAsset("UserUpdate.json", R"({"UserNickName":"packed"})");
    // All seven letters belong to the Base64 alphabet, but the length is not a multiple of four.
    // The source stays Stored, which tells the caller that a value exists and did not open.
    engine::Prefs::SetString("UserUpdate", "garbage");
    auto result = Store().Load("UserUpdate");
    EXPECT_EQ(result.record, nullptr);
    EXPECT_EQ(result.source, RecordSource::Stored);
    EXPECT_EQ(result.error, "not Base64 text");
}

TEST_F(DataLoadSaveManagerTest, FailedSaveKeepsTheOldValue) {
    Store().SaveJsonGameDataObject(kDevanagari, kKey);
    std::string before = engine::Prefs::GetString(kKey);
    // The byte c3 opens a two-byte UTF-8 character and "(" cannot continue it, so writing the JSON
    // fails before Prefs is touched.
    PlayerCard unwritable{"broken \xc3(", 1, {}};
    auto error = Store().Save(unwritable, kKey);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("could not write the record as JSON"), std::string::npos) << *error;
    Store().SaveJsonGameDataObject(unwritable, kKey);
    EXPECT_EQ(engine::Prefs::GetString(kKey), before);
}

// A record is opened once per stored text: whatever replaces the stored value behind the
// store's back is what the next load sees, never the text opened before.
TEST_F(DataLoadSaveManagerTest, LoadsFollowTheStoredValueNotTheOneOpenedBefore) {
    Store().SaveJsonGameDataObject(kDevanagari, kKey);
    ASSERT_NE(Store().LoadJsonGameDataObject(kKey), nullptr);
    const PlayerCard other{"other", 7, {1}};
    // Written without indentation, which loading accepts as well.
    engine::Prefs::SetString(kKey, DataEncryptDecrypt::EncryptData(nlohmann::ordered_json(other).dump(), kPass));
    auto loaded = Store().LoadJsonGameDataObject(kKey);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, other);
    std::string damaged = engine::Prefs::GetString(kKey);
    // Swaps one middle character for a different one that is still in the alphabet. The text stays
    // valid Base64, so the damage has to be found when it is decrypted.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    engine::Prefs::SetString(kKey, damaged);
    EXPECT_EQ(Store().Load(kKey).status, LoadStatus::Damaged);
    // Returns the key the damaged text was moved to, and leaves the original key absent.
    const auto aside = Store().QuarantineDamaged(kKey);
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(Store().Load(kKey).status, LoadStatus::Absent);
    // Putting the text back makes the key damaged again, so neither the absent result nor the
    // first good load is reused.
    engine::Prefs::SetString(kKey, engine::Prefs::GetString(*aside));
    EXPECT_EQ(Store().Load(kKey).status, LoadStatus::Damaged);
}

}  // namespace
}  // namespace huefall
