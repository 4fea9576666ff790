/*
 * Lays settings files over the packed defaults and checks what is taken, what is refused and in
 * which words. A test writes a file into its temp dir and passes it to Overlay, which returns a
 * sentence when the whole file is unusable; a single bad setting goes into ignored_ instead and
 * the rest of the file still counts. Settings are shared by the process, so the fixture clears and
 * reloads them before each test and clears them after it. The last test loads its own packed
 * settings, and for that it moves the assets dir.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Resources.h"
#include "engine/Settings.h"

namespace engine {
namespace {

// The text expected in the packed defaults. SetUp asserts it, so a later check that it is
// unchanged cannot pass merely because the defaults failed to load.
const char* const kPackedPassPhrase = "mola48613577riun";

// The packed defaults, with a number and a switch beside them, and a temp dir for files.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("huefall-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Settings::Clear();
        Settings::LoadDefaults();
        ASSERT_EQ(Settings::GetString("store.passPhrase", ""), kPackedPassPhrase);
        // The kind of the value already present decides what a file may put there, so these two
        // let the tests try a number and a switch as well as text.
        Settings::Set("ads.fill", 0.5);
        Settings::Set("ads.enabled", true);
    }
    void TearDown() override {
        Settings::Clear();
        // One test points the assets dir at its temp folder. Without this, the LoadDefaults of the
        // next test would look in a folder that is gone.
        Resources::SetAssetsDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    // Returns nullopt when the file was usable, even if single settings in it were refused; those
    // are listed in ignored_, which is emptied first.
    std::optional<std::string> Overlay(const std::filesystem::path& file) {
        ignored_.clear();
        return Settings::Overlay(file, ignored_);
    }
    std::filesystem::path dir_;
    std::vector<std::string> ignored_;
};

// Wraps the number 1 in the given number of objects: Nested(2) is {"a":{"a":1}}. Loops build it,
// so a depth of 100000 needs no deep stack here.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

TEST_F(SettingsTest, AFileThatCannotBeUsedGetsOneSentenceNamingIt) {
    struct Case {
        const char* name;
        std::string text;
        const char* sentence;
    } cases[] = {
        {"broken.json", "{\"store\":", " is not JSON (the error is at byte 10)."},
        {"list.json", "[1]", " is not a JSON object."},
        {"overflow.json", "{\"ads\":{\"fill\":1e999}}", " holds a number too large to read."},
        {"deep.json", Nested(100000), " nests more than 8 levels deep; settings are only a few levels deep."},
        {"huge.json", std::string(Settings::kLargestFile + 1, ' '), " is larger than 1 MB"},
    };
    // In broken.json the text is 9 bytes long, so the error is at byte 10. The file of spaces is
    // not JSON either, but it is one byte over the limit and must be reported for its size.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Write(c.name, c.text);
        const auto error = Overlay(file);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
        EXPECT_NE(error->find(c.sentence), std::string::npos) << *error;
        // A refused file must leave the settings already loaded untouched.
        EXPECT_EQ(Settings::GetString("store.passPhrase", ""), kPackedPassPhrase);
    }
    EXPECT_EQ(Overlay(dir_), dir_.string() + " is a folder, not a settings file.");
    EXPECT_EQ(Overlay(dir_ / "none.json"), "Cannot read the settings file " + (dir_ / "none.json").string() +
                                                ": No such file or directory.");
    // This device never ends and has no useful size to ask for, so the read itself must stop at
    // the limit. The value_or turns a missing error into a failed check instead of an exception.
    EXPECT_NE(Overlay("/dev/zero").value_or("").find("is larger than 1 MB"), std::string::npos);
    // The other side of the depth limit: nesting just inside it is accepted.
    EXPECT_EQ(Overlay(Write("nested.json", Nested(Settings::kDeepestNesting - 1))), std::nullopt);
}

TEST_F(SettingsTest, ASettingOfTheWrongKindKeepsTheDefaultAndIsNamed) {
    struct Case {
        const char* text;
        std::vector<std::string> ignored;  // the middle of each sentence
    } cases[] = {
        {R"({"store":{"passPhrase":123}})", {"store.passPhrase in F is ignored: it must be text, not a number"}},
        {R"({"store":"x"})", {"store in F is ignored: it must be a group of settings, not text"}},
        {R"({"store":{"passPhrase":null}})", {"store.passPhrase in F is ignored: it must be text, not null"}},
        {R"({"ads":{"fill":"1","enabled":1}})",
         {"ads.enabled in F is ignored: it must be true or false, not a number",  // in the order of keys
          "ads.fill in F is ignored: it must be a number, not text"}},
        {R"({"ads":[0.5]})", {"ads in F is ignored: it must be a group of settings, not a list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = Write("wrong.json", c.text);
        ASSERT_EQ(Overlay(file), std::nullopt);
        // An assert, because the loop below indexes both lists by the same number.
        ASSERT_EQ(ignored_.size(), c.ignored.size());
        for (size_t i = 0; i < ignored_.size(); ++i) {
            std::string expected = "The setting " + c.ignored[i] + "; the default stays.";
            // " F " marks where the path belongs, since the path is known only at run time. Every
            // expected text must contain it, or find gives npos and replace throws.
            expected.replace(expected.find(" F "), 3, " " + file.string() + " ");
            EXPECT_EQ(ignored_[i], expected);
        }
        EXPECT_EQ(Settings::GetString("store.passPhrase", ""), kPackedPassPhrase);
        EXPECT_EQ(Settings::GetNumber("ads.fill", -1), 0.5);
        EXPECT_TRUE(Settings::GetBool("ads.enabled", false));
    }
}

TEST_F(SettingsTest, SettingsOfTheRightKindAndNewSettingsAreTaken) {
    const auto file = Write("good.json", R"({"store":{"passPhrase":"other","wrong":1},"ads":{"fill":2},
                                           "links":{"storePage":"https://example.org"},"new":{"deep":{"x":true}}})");
    ASSERT_EQ(Overlay(file), std::nullopt);
    EXPECT_TRUE(ignored_.empty());
    // The keys under "new" have no default to be compared with, so they are taken as they come,
    // with whatever kind the file gives them.
    EXPECT_EQ(Settings::GetString("store.passPhrase", ""), "other");
    EXPECT_EQ(Settings::GetNumber("store.wrong", 0), 1);
    EXPECT_EQ(Settings::GetNumber("ads.fill", 0), 2);  // a whole number where a fraction was is a number
    EXPECT_TRUE(Settings::GetBool("ads.enabled", false));
    EXPECT_EQ(Settings::GetString("links.storePage", ""), "https://example.org");
    EXPECT_TRUE(Settings::GetBool("new.deep.x", false));
    // One good and one bad setting in one file: the good one is taken.
    ASSERT_EQ(Overlay(Write("mixed.json", R"({"store":{"passPhrase":7},"ads":{"fill":3}})")), std::nullopt);
    EXPECT_EQ(ignored_.size(), 1u);
    // Still "other" from good.json: overlays add up, so a refused setting falls back to the value
    // of the moment, not to the packed one.
    EXPECT_EQ(Settings::GetString("store.passPhrase", ""), "other");
    EXPECT_EQ(Settings::GetNumber("ads.fill", 0), 3);
}

// A number outside its range never ends a start or sizes a buffer: refused as a wrong kind is.
TEST_F(SettingsTest, ANumberOutsideItsRangeKeepsTheDefaultAndIsNamed) {
    Settings::Bound("net.seconds", 0.1, 300);
    Settings::Set("net.seconds", 5);
    // The second column is the number as the sentence prints it, which can differ from the file's
    // spelling: 1e300 is shown as 1e+300.
    struct Case {
        const char* value;
        const char* shown;
    } cases[] = {{"-1", "-1"}, {"1e300", "1e+300"}, {"0", "0"}, {"300.5", "300.5"}, {"-1e30", "-1e+30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto file = Write("range.json", std::string(R"({"net":{"seconds":)") + c.value + "}}");
        ASSERT_EQ(Overlay(file), std::nullopt);
        ASSERT_EQ(ignored_.size(), 1u);
        EXPECT_EQ(ignored_[0], "The setting net.seconds in " + file.string() + " is ignored: it must be a number from 0.1 to 300, not " +
                                   c.shown + "; the default stays.");
        EXPECT_EQ(Settings::GetNumber("net.seconds", -1), 5);
    }
    // Both ends of the range are allowed. std::to_string writes six decimals, so 0.1 becomes
    // 0.100000 and reads back as the same number.
    for (double inside : {0.1, 300.0, 12.5}) {
        ASSERT_EQ(Overlay(Write("in.json", R"({"net":{"seconds":)" + std::to_string(inside) + "}}")), std::nullopt);
        EXPECT_TRUE(ignored_.empty());
        EXPECT_DOUBLE_EQ(Settings::GetNumber("net.seconds", -1), inside);
    }
    Settings::Set("net.seconds", -7);  // set in code past the check: still never answered
    // The 5 here is the fallback passed in this call; the last file had left 12.5, and the -7
    // replaced that.
    EXPECT_EQ(Settings::GetNumber("net.seconds", 5), 5);
}

// Packed settings are not checked for depth, so merging them must not recurse either.
TEST_F(SettingsTest, DeepPackedSettingsLoadWithoutOverflowingTheStack) {
    Write("settings.json", Nested(100000));
    // Must come before LoadDefaults, which then takes the deep file as the packed settings.
    Resources::SetAssetsDir(dir_);
    Settings::Clear();
    Settings::LoadDefaults();
    EXPECT_EQ(Settings::GetNumber("a.a.a", 0), 0);  // a group, not a number
    // The loop adds 99999 more parts, giving 100000 in all, one for each level of the file, so the
    // key ends at the innermost 1.
    std::string key = "a";
    for (int i = 1; i < 100000; ++i) key += ".a";
    EXPECT_EQ(Settings::GetNumber(key, 0), 1);
}

}  // namespace
}  // namespace engine
