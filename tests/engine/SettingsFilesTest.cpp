// The system's and the user's settings files, real files in a temp dir found through the same
// variables a player's session sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "engine/SettingsFiles.h"

namespace engine {
namespace {

// Sets a variable for one test and puts the old value back.
class ScopedVariable {
public:
    // A value of nullopt removes the variable, while an empty string sets it to empty; the tests
    // need both states. The old value is copied into a string because setenv may invalidate the
    // pointer that getenv returned.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals and a
    // constant.
    const char* name_;
    std::optional<std::string> old_;
};

class SettingsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-settings-files-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        Settings::Clear();
        Settings::Set("location.country", "");
        Settings::Set("location.url", "http://packed.example/");
        Settings::Set("links.privacyPage", "https://packed.example/privacy");
    }
    void TearDown() override {
        Settings::Clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Creates the folders on the way and returns the full path, which the tests compare with the
    // paths in messages and in FilesRead. Binary mode keeps the bytes as given, so byte positions
    // in errors match the text.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << text;
        return dir_ / relative;
    }
    // Empties the list first, so ignored_ holds the complaints of the latest call alone.
    std::optional<std::string> Apply() {
        ignored_.clear();
        return SettingsFiles::Apply(ignored_);
    }
    std::filesystem::path dir_;
    std::vector<std::string> ignored_;
};

TEST_F(SettingsFilesTest, TheUsersFileLiesOverTheSystemsWhichLiesOverThePackedDefaults) {
    ScopedVariable system(SettingsFiles::kSystemDirVariable, (dir_ / "etc").string());
    ScopedVariable user("XDG_CONFIG_HOME", (dir_ / "config").string());
    // Each layer shows through once: both files set the country, only the system's sets the url,
    // and neither sets the privacy page. So the country comes from the user's file, the url from
    // the system's and the page from the defaults.
    const auto systemFile = Write("etc/settings.json", R"({"location":{"country":"India","url":"http://site.example/"}})");
    const auto userFile = Write("config/huefall/settings.json", R"({"location":{"country":"Mexico"}})");
    ASSERT_EQ(Apply(), std::nullopt);
    EXPECT_EQ(Settings::GetString("location.country", ""), "Mexico");
    EXPECT_EQ(Settings::GetString("location.url", ""), "http://site.example/");
    EXPECT_EQ(Settings::GetString("links.privacyPage", ""), "https://packed.example/privacy");
    // The order is the order of reading, lowest layer first; the later file wins.
    EXPECT_EQ(Settings::FilesRead(), (std::vector<std::string>{systemFile.string(), userFile.string()}));
    EXPECT_TRUE(ignored_.empty());
    // A --settings file goes on top of both.
    ASSERT_EQ(Settings::Overlay(Write("mine.json", R"({"location":{"country":"Brazil"}})"), ignored_), std::nullopt);
    EXPECT_EQ(Settings::GetString("location.country", ""), "Brazil");
}

TEST_F(SettingsFilesTest, WhereTheFilesAreLookedFor) {
    struct Case {
        std::optional<std::string> system, xdg, home;
        std::filesystem::path systemFile, userFile;
    } cases[] = {
        {"/opt/site", "/x/config", "/home/p", "/opt/site/settings.json", "/x/config/huefall/settings.json"},
        {std::nullopt, std::nullopt, "/home/p", "/etc/huefall/settings.json", "/home/p/.config/huefall/settings.json"},
        // Relative folders are ignored, as the base-directory rules ask.
        {"site", "config", "/home/p", "/etc/huefall/settings.json", "/home/p/.config/huefall/settings.json"},
        {"", "", "/home/p", "/etc/huefall/settings.json", "/home/p/.config/huefall/settings.json"},
    };
    // The variables are set for one round and put back at its end, so no case sees the one before.
    // An empty variable, as in the last case, must lead to the same paths as an unset one.
    for (const Case& c : cases) {
        ScopedVariable system(SettingsFiles::kSystemDirVariable, c.system);
        ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(SettingsFiles::SystemFile(), c.systemFile);
        EXPECT_EQ(SettingsFiles::UserFile(), c.userFile);
    }
}

TEST_F(SettingsFilesTest, MissingFilesAreSkippedAndABrokenOneStopsWithItsSentence) {
    ScopedVariable system(SettingsFiles::kSystemDirVariable, (dir_ / "etc").string());
    ScopedVariable user("XDG_CONFIG_HOME", (dir_ / "config").string());
    // With neither file there, Apply still reports success, and the defaults stay as they were.
    ASSERT_EQ(Apply(), std::nullopt);
    EXPECT_TRUE(Settings::FilesRead().empty());
    EXPECT_EQ(Settings::GetString("location.url", ""), "http://packed.example/");

    // The text is 12 bytes long and stops where a value should follow, so the error is at byte 13,
    // just past the end.
    const auto broken = Write("config/huefall/settings.json", R"({"location":)");
    EXPECT_EQ(Apply(), "The settings file " + broken.string() + " is not JSON (the error is at byte 13).");
    // The file has to go before a folder can be made under the same name.
    std::filesystem::remove(broken);
    std::filesystem::create_directories(broken);
    EXPECT_EQ(Apply(), broken.string() + " is a folder, not a settings file.");
}

TEST_F(SettingsFilesTest, ASettingOfTheWrongKindInAFileIsNamedAndTheValueBelowStays) {
    ScopedVariable system(SettingsFiles::kSystemDirVariable, (dir_ / "etc").string());
    ScopedVariable user("XDG_CONFIG_HOME", (dir_ / "config").string());
    Write("etc/settings.json", R"({"location":{"url":"http://site.example/"}})");
    const auto userFile = Write("config/huefall/settings.json", R"({"location":{"url":7}})");
    ASSERT_EQ(Apply(), std::nullopt);
    // The user's 7 is refused, and what stays is the system's url, the next layer down, not the
    // packed one.
    EXPECT_EQ(Settings::GetString("location.url", ""), "http://site.example/");
    ASSERT_EQ(ignored_.size(), 1u);
    // The complaint must name both the setting and the file it came from, since two files were
    // read.
    EXPECT_NE(ignored_[0].find("location.url"), std::string::npos) << ignored_[0];
    EXPECT_NE(ignored_[0].find(userFile.string()), std::string::npos) << ignored_[0];
}

}  // namespace
}  // namespace engine
