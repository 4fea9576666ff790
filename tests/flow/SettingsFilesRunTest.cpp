// The game reads the system's and the user's settings files under the packed defaults and a
// --settings file, and says which it read; a broken one stops the start with its sentence.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "GameProcess.h"

namespace huefall::test {
namespace {

// Points the system and user settings folders at a temporary tree, so the files a test writes are
// the ones the game finds, and puts the old environment back afterwards.
class SettingsFilesRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-config-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_ / "etc");
        std::filesystem::create_directories(dir_ / "config" / "huefall");
        // The game runs inherit both; other tests' runs get folders that do not exist.
        oldSystem_ = Value("HUEFALL_SYSTEM_CONFIG_DIR");
        oldUser_ = Value("XDG_CONFIG_HOME");
        setenv("HUEFALL_SYSTEM_CONFIG_DIR", (dir_ / "etc").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    }
    void TearDown() override {
        Restore("HUEFALL_SYSTEM_CONFIG_DIR", oldSystem_);
        Restore("XDG_CONFIG_HOME", oldUser_);
        std::error_code ec;
        // The error_code form reports a failed removal without throwing out of the clean-up.
        std::filesystem::remove_all(dir_, ec);
    }
    static std::string Value(const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "";
    }
    // Value gives "" for an unset variable, so an empty old value is restored by unsetting it.
    static void Restore(const char* name, const std::string& old) {
        if (old.empty()) unsetenv(name);
        else setenv(name, old.c_str(), 1);
    }
    // The stream is a temporary and closes at the end of its statement, so the text is on disk
    // before a game run starts. An existing file is overwritten, but the folder must already
    // exist.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) {
        std::ofstream(dir_ / relative) << text;
        return dir_ / relative;
    }
    GameRun Report(std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--report", "--data-dir", (dir_ / "data").string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunGame(args);
    }
    std::filesystem::path dir_;
    std::string oldSystem_, oldUser_;
};

TEST_F(SettingsFilesRunTest, TheReportNamesTheFilesReadInTheirOrder) {
    // No file has been written yet, so the packed settings stand alone, although both folders
    // exist.
    EXPECT_NE(Report().out.find("Settings: the packed settings\n"), std::string::npos);
    const auto system = Write("etc/settings.json", R"({"network":{"reachable":false}})");
    const auto user = Write("config/huefall/settings.json", R"({"location":{"country":"India"}})");
    // An empty object changes no setting, yet the file is still named because it was read.
    const auto mine = Write("mine.json", "{}");
    const GameRun run = Report({"--settings", mine.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Settings: the packed settings, then " + system.string() + ", then " + user.string() +
                           ", then " + mine.string() + "\n"),
              std::string::npos)
        << run.out;
}

TEST_F(SettingsFilesRunTest, ABrokenFileStopsTheStartAndAWrongKindIsNamed) {
    // The text breaks off after the colon. It is 30 bytes long, so the parser reports the error at
    // byte 31, just past the end.
    const auto user = Write("config/huefall/settings.json", R"({"location":{"timeoutSeconds":)");
    GameRun run = Report();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "The settings file " + user.string() + " is not JSON (the error is at byte 31).\n");
    // Nothing may reach the standard output, so a failed start cannot be taken for a report.
    EXPECT_EQ(run.out, "");

    // This time the file is valid JSON with a value below the allowed 0.1. Only that setting is
    // dropped: the game starts, exits 0 and names the setting, the file and the range.
    Write("config/huefall/settings.json", R"({"location":{"timeoutSeconds":-1}})");
    run = Report();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("The setting location.timeoutSeconds in " + user.string() + " is ignored: it must be a number "
                           "from 0.1 to 300, not -1; the default stays."),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace huefall::test
