// Values that belong together: held single writes reach the file with the next batch, in its
// transaction, and a second connection sees none of them before.
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "support/SqliteFile.h"
#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"

namespace engine {
namespace {

// Each test gets a store in a folder of its own, with one key, "gone", already in the file before
// a hold begins.
class PrefsHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("huefall-hold-" + std::to_string(seed()));
        Prefs::UseBackend(std::make_shared<SqlitePrefs>(dir_ / "prefs.sqlite3"));
        // Stored outside a hold, so it is in the file at once; the first test deletes it under a
        // hold and must still find "soon" from outside.
        ASSERT_TRUE(Prefs::SetString("gone", "soon"));
    }
    void TearDown() override {
        Prefs::UseBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // What another program reading the file sees.
    std::string Outside(const std::string& key) {
        test::SqliteFile file(dir_ / "prefs.sqlite3");
        // A fresh connection for each call sees committed rows alone. The coalesce turns a missing
        // row into the text 'absent', so no test may store that word as a value.
        return file.Scalar("SELECT coalesce((SELECT value FROM prefs WHERE key = '" + key + "'), 'absent')");
    }
    std::filesystem::path dir_;
};

TEST_F(PrefsHoldTest, HeldWritesAreReadBackButStoredOnlyWithTheNextBatch) {
    {
        PrefsHold hold;
        ASSERT_TRUE(Prefs::SetString("marker", "won"));
        ASSERT_TRUE(Prefs::SetInt("count", 3));
        ASSERT_TRUE(Prefs::DeleteKey("gone"));
        EXPECT_EQ(Prefs::GetString("marker"), "won");
        EXPECT_EQ(Prefs::GetInt("count"), 3);
        EXPECT_FALSE(Prefs::HasKey("gone"));
        EXPECT_EQ(Outside("marker"), "absent");
        EXPECT_EQ(Outside("gone"), "soon");
        // The batch names only "record", yet the two held writes and the held delete must go to
        // the file along with it.
        ASSERT_TRUE(Prefs::SetMany({{"record", PrefValue{PrefValue::Kind::Text, "sealed", 0}}}));
        EXPECT_EQ(Outside("marker"), "won");
        EXPECT_EQ(Outside("count"), "3");
        EXPECT_EQ(Outside("gone"), "absent");
        EXPECT_EQ(Outside("record"), "sealed");
        // The hold is still open after the batch, so this write waits again.
        ASSERT_TRUE(Prefs::SetString("late", "yes"));
        EXPECT_EQ(Outside("late"), "absent");
    }
    EXPECT_EQ(Outside("late"), "yes");  // the end of the hold stores what is left
}

TEST_F(PrefsHoldTest, TheBatchWinsOverAHeldWriteOfTheSameKeyAndNestedHoldsWaitForTheOutermost) {
    PrefsHold outer;
    {
        PrefsHold inner;
        ASSERT_TRUE(Prefs::SetString("key", "held"));
    }
    EXPECT_EQ(Outside("key"), "absent");
    // Both the held write and the batch set "key". If the held value were written after the
    // batch's, the file would end with "held".
    ASSERT_TRUE(Prefs::SetMany({{"key", PrefValue{PrefValue::Kind::Text, "batch", 0}}}));
    EXPECT_EQ(Outside("key"), "batch");
    EXPECT_EQ(Prefs::GetString("key"), "batch");
}

}  // namespace
}  // namespace engine
