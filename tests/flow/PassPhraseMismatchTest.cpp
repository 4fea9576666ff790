// A pass phrase other than the one the data dir was saved with opens no record: the game says so
// and writes nothing, so that going back to the right phrase finds the player where they were.
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "GameProcess.h"

namespace huefall::test {
namespace {

// Every row of the preferences file, as another program reads it.
std::string DumpPrefs(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "SELECT key, kind, value FROM prefs ORDER BY key",
                     [](void* out, int n, char** values, char**) {
                         for (int i = 0; i < n; ++i) *static_cast<std::string*>(out) += std::string(values[i] ? values[i] : "") + "|";
                         *static_cast<std::string*>(out) += "\n";
                         return 0;
                     },
                     &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

class PassPhraseMismatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-phrase-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameRun Play(const std::string& phrase) {
        std::ofstream(dir_ / "settings.json") << R"({"store":{"passPhrase":")" << phrase << R"("}})";
        return RunGame({"--headless", "--accept-terms", "--play-next", "1", "--data-dir", (dir_ / "data").string(),
                        "--settings", (dir_ / "settings.json").string()});
    }
    std::filesystem::path dir_;
};

TEST_F(PassPhraseMismatchTest, TheGameSaysThePhraseDoesNotMatchAndWritesNothing) {
    const GameRun first = Play("the right phrase");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_NE(first.out.find("\"level\":0"), std::string::npos) << first.out;
    const std::string before = DumpPrefs(dir_ / "data" / "prefs.sqlite3");

    const GameRun wrong = Play("a wrong phrase");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("The pass phrase (store.passPhrase) does not match the data dir " + (dir_ / "data").string() +
                             ": set the phrase its progress was saved with, or choose another data dir."),
              std::string::npos)
        << wrong.err;
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(DumpPrefs(dir_ / "data" / "prefs.sqlite3"), before);

    const GameRun again = Play("the right phrase");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("\"level\":1"), std::string::npos) << again.out << again.err;  // goes on, not afresh
}

}  // namespace
}  // namespace huefall::test
