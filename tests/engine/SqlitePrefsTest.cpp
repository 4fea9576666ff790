/*
 * Checks the SQLite store when things go well: values, kinds and keys are written and read back,
 * in several tests after the file was closed and opened again, so that nothing kept in memory can
 * answer. The fixture opens a store in a fresh directory before each test and closes it before the
 * directory is removed. Two tests step outside that store: one puts a second store behind the
 * static Prefs facade, the other hands the constructor a file of junk.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "engine/SqlitePrefs.h"

namespace engine {
namespace {

class SqlitePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("huefall-prefs-" + std::to_string(seed()));
        // Neither dir_ nor nested exists yet, so opening a store must create the missing parent
        // directories.
        prefs_ = std::make_unique<SqlitePrefs>(File());
    }
    void TearDown() override {
        prefs_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path File() const { return dir_ / "nested" / "prefs.sqlite3"; }
    void Reopen() {
        // The old store is closed first. Assigning alone would build the new one while the old
        // still had the file open.
        prefs_.reset();
        prefs_ = std::make_unique<SqlitePrefs>(File());
    }

    std::filesystem::path dir_;
    std::unique_ptr<SqlitePrefs> prefs_;
};

PrefValue Text(const std::string& text) { return PrefValue{PrefValue::Kind::Text, text, 0}; }
PrefValue Int(int number) { return PrefValue{PrefValue::Kind::Int, {}, number}; }

TEST_F(SqlitePrefsTest, KeepsTextAndIntegersWithTheirKindAcrossReopening) {
    // The length is given because a plain C string would end at the NUL after a. The six bytes are
    // a, NUL, b and one character of three bytes in UTF-8.
    const std::string binaryish("a\0b\xe0\xa4\x97", 6);
    ASSERT_TRUE(prefs_->Set("name", Text(binaryish)));
    ASSERT_TRUE(prefs_->Set("empty", Text("")));
    ASSERT_TRUE(prefs_->Set("count", Int(-42)));
    ASSERT_TRUE(prefs_->Set("big", Int(2147483647)));
    Reopen();
    auto name = prefs_->Get("name");
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->kind, PrefValue::Kind::Text);
    EXPECT_EQ(name->text, binaryish);
    EXPECT_EQ(prefs_->Get("empty")->text, "");
    EXPECT_EQ(prefs_->Get("empty")->kind, PrefValue::Kind::Text);
    EXPECT_EQ(prefs_->Get("count")->kind, PrefValue::Kind::Int);
    EXPECT_EQ(prefs_->Get("count")->number, -42);
    EXPECT_EQ(prefs_->Get("big")->number, 2147483647);
    EXPECT_FALSE(prefs_->Get("absent").has_value());
}

TEST_F(SqlitePrefsTest, OverwriteReplacesValueAndKind) {
    ASSERT_TRUE(prefs_->Set("key", Int(5)));
    ASSERT_TRUE(prefs_->Set("key", Text("five")));
    EXPECT_EQ(prefs_->Get("key")->kind, PrefValue::Kind::Text);
    EXPECT_EQ(prefs_->Get("key")->text, "five");
    // A single key shows that the second Set replaced the row and did not add one.
    EXPECT_EQ(prefs_->Keys(), std::vector<std::string>{"key"});
}

TEST_F(SqlitePrefsTest, DeleteRemovesOnlyThatKeyAndTellsWhetherItWasThere) {
    prefs_->Set("b", Int(2));
    prefs_->Set("a", Int(1));
    prefs_->Set("c", Int(3));
    // The keys went in as b, a, c, so Keys returns them sorted and not in the order of writing.
    EXPECT_EQ(prefs_->Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(prefs_->Delete("b"));
    EXPECT_FALSE(prefs_->Delete("b"));
    Reopen();
    EXPECT_EQ(prefs_->Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(prefs_->Flush());
}

TEST_F(SqlitePrefsTest, KeysAreDataNeverSql) {
    // Pasted into a statement, the quote would end the string and the rest would run as SQL.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    ASSERT_TRUE(prefs_->Set(hostile, Text("v")));
    Reopen();
    EXPECT_EQ(prefs_->Get(hostile)->text, "v");
    EXPECT_EQ(prefs_->Keys(), std::vector<std::string>{hostile});
}

TEST_F(SqlitePrefsTest, TheFacadeReadsThroughTheBackend) {
    auto shared = std::make_shared<SqlitePrefs>(dir_ / "facade.sqlite3");
    Prefs::UseBackend(shared);
    EXPECT_TRUE(Prefs::SetInt("n", 3));
    EXPECT_TRUE(Prefs::SetString("s", "text"));
    EXPECT_EQ(Prefs::GetInt("n"), 3);
    EXPECT_EQ(Prefs::GetString("s"), "text");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);            // a text value is no integer
    EXPECT_EQ(Prefs::GetString("n", "none"), "none");  // nor the other way round
    Prefs::DeleteKey("n");
    EXPECT_FALSE(Prefs::HasKey("n"));
    EXPECT_TRUE(Prefs::Save());
    // TearDown in this fixture does not touch the facade, so the backend must be taken out here or
    // it would stay for later tests.
    Prefs::UseBackend(nullptr);
}

TEST_F(SqlitePrefsTest, AFileThatIsNotADatabaseGivesAReadableError) {
    prefs_.reset();
    std::filesystem::path junk = dir_ / "junk.sqlite3";
    // SQLite reads a file's header only when it first needs it, so the constructor has to touch
    // the content for this to fail at open.
    std::ofstream(junk) << std::string(4096, 'j');
    try {
        SqlitePrefs bad(junk);
        FAIL() << "opened a file that is not a database";
    } catch (const PrefsError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find(junk.string()), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace engine
