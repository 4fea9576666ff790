// A load says which of three things went wrong: nothing stored, a stored value that does not open,
// or preferences that cannot be read at all. Each asks for something else of the caller.
#include <gtest/gtest.h>

#include "data/DataEncryptDecrypt.h"
#include "data/DataLoadSaveManager.h"
#include "data/StoreFixture.h"
#include "engine/Prefs.h"
#include "support/SqliteFile.h"

namespace huefall {
namespace {

using namespace std::chrono_literals;
using test::PlayerCard;
using Store = DataLoadSaveManager<PlayerCard>;

constexpr const char* kKey = "GameUserState.json";
// The cases below encrypt their own texts with this, so it has to match the phrase the store
// decrypts with.
constexpr const char* kPass = "mola48613577riun";

class LoadStatusTest : public test::StoreFixture {};

TEST_F(LoadStatusTest, AbsentDamagedAndLoadedAreToldApart) {
    // The damaged cases fail at different stages: the Base64 text, the type of the stored value,
    // the JSON, and the shape of the record. Their status is the same, and the source stays Stored
    // because a value was there.
    struct Case { std::string name; std::function<void()> store; LoadStatus status; RecordSource source; };
    const Case cases[] = {
        {"nothing stored", [] {}, LoadStatus::Absent, RecordSource::None},
        {"a good record",
         [] { engine::Prefs::SetString(kKey, DataEncryptDecrypt::EncryptData(R"({"UserGoldCoins":3})", kPass)); },
         LoadStatus::Loaded, RecordSource::Stored},
        {"not Base64", [] { engine::Prefs::SetString(kKey, "@@@"); }, LoadStatus::Damaged, RecordSource::Stored},
        {"a number", [] { engine::Prefs::SetInt(kKey, 4); }, LoadStatus::Damaged, RecordSource::Stored},
        {"not JSON", [] { engine::Prefs::SetString(kKey, DataEncryptDecrypt::EncryptData("plain words", kPass)); },
         LoadStatus::Damaged, RecordSource::Stored},
        {"JSON of another shape", [] { engine::Prefs::SetString(kKey, DataEncryptDecrypt::EncryptData("[1]", kPass)); },
         LoadStatus::Damaged, RecordSource::Stored},
    };
    for (const auto& c : cases) {
        // Clears what the case before left behind, so the order of the table does not matter.
        engine::Prefs::DeleteKey(kKey);
        c.store();
        auto result = Store().Load(kKey);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.error;
        EXPECT_EQ(result.source, c.source) << c.name;
        // A record is handed out exactly when the status is Loaded.
        EXPECT_EQ(result.record != nullptr, c.status == LoadStatus::Loaded) << c.name;
    }
    EXPECT_FALSE(engine::Prefs::Failure().has_value()) << "none of these is a failure of the store";
}

TEST_F(LoadStatusTest, ADamagedPageIsAStoreErrorThatNoValueIsMovedAsideFor) {
    ASSERT_EQ(Store().Save(PlayerCard{"Asha", 12, {3}}, kKey), std::nullopt);
    // Both references have to go before the file is altered, so that the connection closes. An
    // open one could answer from its cached pages and hide the damage.
    engine::Prefs::UseBackend(nullptr);
    prefs_.reset();
    engine::test::DamagePrefsPage(PrefsFile());
    Reopen();
    auto result = Store().Load(kKey);
    EXPECT_EQ(result.record, nullptr);
    EXPECT_EQ(result.status, LoadStatus::StoreError);
    EXPECT_NE(result.error.find(PrefsFile().string()), std::string::npos) << result.error;
    // Nothing is moved aside, as the value itself could not be read and may not be what is wrong.
    EXPECT_EQ(Store().QuarantineDamaged(kKey), std::nullopt);
    auto failure = engine::Prefs::Failure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->damaged);
    EXPECT_EQ(failure->key, kKey);
}

TEST_F(LoadStatusTest, ASaveTheStoreRefusesSaysWhyAndKeepsTheOldRecord) {
    ASSERT_EQ(Store().Save(PlayerCard{"Asha", 12, {3}}, kKey), std::nullopt);
    prefs_ = std::make_shared<engine::SqlitePrefs>(PrefsFile(), engine::SqlitePrefs::Options{false, 50ms});
    engine::Prefs::UseBackend(prefs_);
    engine::test::SqliteFile other(PrefsFile());
    // A second connection takes the exclusive lock, so the store's write is refused and SQLite's
    // own message reaches the caller.
    other.Exec("BEGIN EXCLUSIVE");
    auto refused = Store().Save(PlayerCard{"Asha", 99, {}}, kKey);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("database is locked"), std::string::npos) << *refused;
    ASSERT_TRUE(engine::Prefs::Failure().has_value());
    EXPECT_EQ(engine::Prefs::Failure()->kind, engine::PrefsFailure::Kind::Write);
    // The lock has to be released before loading, since it can keep readers out as well.
    other.Exec("COMMIT");
    // Still 12 and not 99: the refused save changed nothing, and the same backend works again
    // after the failure.
    EXPECT_EQ(Store().LoadJsonGameDataObject(kKey)->UserGoldCoins, 12);
}

}  // namespace
}  // namespace huefall
