/*
 * Checks that a record nobody has stored is read from the packed resource, that a stored copy then
 * takes its place, and that deleting the stored key brings the packed one back. The fixture
 * supplies an empty preferences file, and each test compares what the load manager returns with
 * the same JSON file parsed directly. Records are compared as Json, so every member they write
 * counts.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/DataLoadSaveManager.h"
#include "data/GameConstants.h"
#include "data/StoreFixture.h"
#include "data/UserDataModel.h"
#include "data/UserUpdation.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace huefall {
namespace {

using C = GameConstants;

// The store over the game's own packed resources rather than the fixture's empty assets dir.
class PackedFallbackTest : public test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Must follow the base SetUp, which has just pointed the assets dir at an empty temporary
        // folder; in the other order every packed load here would find nothing.
        engine::Resources::SetAssetsDir({});
    }
    // Reads the file without the load manager, so the expected value does not depend on the code
    // under test.
    static Json PackedJson(const std::string& name) {
        std::ifstream in(engine::Resources::AssetsDir() / (name + ".json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return Json::parse(text.str());
    }
};

TEST_F(PackedFallbackTest, UpdateFlagsComeFromThePackedResourceUntilStored) {
    auto packed = DataLoadSaveManager<UserUpdation>().Load(C::UserUpdates);
    ASSERT_NE(packed.record, nullptr) << packed.error;
    EXPECT_EQ(packed.source, RecordSource::Packed);
    EXPECT_EQ(Json(*packed.record), PackedJson(C::UserUpdates));

    // Both flags are the opposite of the packed ones, so a load that still read the packed copy
    // could not match.
    UserUpdation stored{!packed.record->IsNewUpdateAvailable, !packed.record->IsUserDataUpdateAvailable};
    DataLoadSaveManager<UserUpdation>().SaveJsonGameDataObject(stored, C::UserUpdates);
    Reopen();
    auto loaded = DataLoadSaveManager<UserUpdation>().Load(C::UserUpdates);
    ASSERT_NE(loaded.record, nullptr) << loaded.error;
    EXPECT_EQ(loaded.source, RecordSource::Stored);
    EXPECT_EQ(Json(*loaded.record), Json(stored));

    // No reopen is needed here: the next load already sees that the key is gone.
    engine::Prefs::DeleteKey(C::UserUpdates);
    EXPECT_EQ(DataLoadSaveManager<UserUpdation>().Load(C::UserUpdates).source, RecordSource::Packed);
}

TEST_F(PackedFallbackTest, AFreshInstallHasNoSnapshotButADefaultProfile) {
    EXPECT_EQ(DataLoadSaveManager<UserDataModel>().LoadJsonGameDataObject(C::UserStateJson), nullptr);
    EXPECT_EQ(DataLoadSaveManager<UserDataModel>().LoadJsonGameDataObject(C::UserDataModelState), nullptr);
    auto profile = DataLoadSaveManager<UserDataModel>().LoadJsonGameDataObject(C::DefaultUserDataModel);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(Json(*profile), PackedJson(C::DefaultUserDataModel));
}

}  // namespace
}  // namespace huefall
