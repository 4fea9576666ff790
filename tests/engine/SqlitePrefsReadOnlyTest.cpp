// Read-only opening, for tools that only look: the file is never changed, not even its journal mode.
#include <gtest/gtest.h>

#include "engine/SqlitePrefs.h"
#include "support/SqliteFile.h"

namespace engine {
namespace {

using test::SqliteFile;

class SqlitePrefsReadOnlyTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test::FreshTempDir("huefall-prefs-ro-"); }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path File() const { return dir_ / "prefs.sqlite3"; }
    static SqlitePrefs::Options ReadOnly() { return {true, std::chrono::milliseconds(100)}; }

    std::filesystem::path dir_;
};

TEST_F(SqlitePrefsReadOnlyTest, AStoreInRollbackModeIsReadAndLeftByteForByte) {
    {
        SqliteFile raw(File());
        raw.Exec("PRAGMA journal_mode=DELETE");
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
        raw.Exec("INSERT INTO prefs VALUES('count', 'int', 7), ('name', 'text', 'Asha')");
    }
    // The snapshot is taken after the raw connection has closed and compared after the store has
    // closed, so anything either one writes on closing falls on the right side of the comparison.
    const std::string before = test::ReadBytes(File());
    {
        SqlitePrefs prefs(File(), ReadOnly());
        EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"count", "name"}));
        EXPECT_EQ(prefs.Get("count")->number, 7);
        EXPECT_EQ(prefs.Get("name")->text, "Asha");
        EXPECT_FALSE(prefs.Set("count", PrefValue{PrefValue::Kind::Int, {}, 8}));
    }
    // SQLite records WAL mode in the database header, so a switch of journal mode would show up
    // here even if no row changed.
    EXPECT_TRUE(test::ReadBytes(File()) == before) << "the file was changed";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.sqlite3-wal"));
}

TEST_F(SqlitePrefsReadOnlyTest, AMissingOrEmptyFileIsAnErrorAndStaysAsItWas) {
    try {
        SqlitePrefs prefs(File(), ReadOnly());
        ADD_FAILURE() << "opened a missing file";
    } catch (const PrefsError& e) {
        EXPECT_EQ(std::string(e.what()), "There is no preferences file at " + File().string() + ".");
    }
    EXPECT_FALSE(std::filesystem::exists(File()));

    // This leaves a file of zero bytes, which SQLite accepts as a valid empty database, so the
    // error has to come from the absent table.
    std::ofstream(File()).close();
    try {
        SqlitePrefs prefs(File(), ReadOnly());
        ADD_FAILURE() << "opened an empty file";
    } catch (const PrefsError& e) {
        EXPECT_EQ(std::string(e.what()), "The file " + File().string() + " holds no preferences table.");
    }
    EXPECT_EQ(std::filesystem::file_size(File()), 0u);
}

TEST_F(SqlitePrefsReadOnlyTest, RowsWithoutAKeyAreCountedAndLeftOutOfTheKeys) {
    {
        // Default options open for writing and create the table the raw insert below relies on.
        SqlitePrefs prefs(File());
        ASSERT_TRUE(prefs.Set("good", PrefValue{PrefValue::Kind::Text, "v", 0}));
    }
    // SQLite lets a TEXT primary key hold NULL and treats NULLs as distinct, so both rows go in
    // beside "good". The temporary connection closes at the end of this statement, before the
    // stores open.
    SqliteFile(File()).Exec("INSERT INTO prefs(key, kind, value) VALUES(NULL, 'text', 'a'), (NULL, 'int', 2)");
    for (bool readOnly : {true, false}) {
        SqlitePrefs prefs(File(), SqlitePrefs::Options{readOnly, std::chrono::milliseconds(100)});
        EXPECT_EQ(prefs.Keys(), std::vector<std::string>{"good"});
        EXPECT_EQ(prefs.UnnamedRows(), 2);
    }
}

}  // namespace
}  // namespace engine
