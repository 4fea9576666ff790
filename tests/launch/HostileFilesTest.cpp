// The game run on crafted recordings and settings: each gets one sentence naming the file and a
// plain exit code, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/ToolRunner.h"

namespace huefall {
namespace {

struct HostileCase {
    const char* option;   // --replay or --settings
    const char* name;     // the file, in the work dir unless it is an absolute path
    std::string content;  // written to the file; empty: the file is not written
    int status;
    const char* sentence;
};

// Repeats the opening text, puts the inner text once and repeats the closing text: Nested(2, "[",
// "", "]") gives "[[]]". With depth 0 only the inner text is left.
std::string Nested(int depth, const std::string& open, const std::string& inside, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inside;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Ends in a comma, so each case can go straight on with the events and close the object.
const std::string kRecordingHead = R"({"format":1,"seed":1,"level":"0:0",)";

// Bad recordings end with exit code 1 and bad settings with 2. The number 1e999 lies beyond what a
// double can hold, the deep nestings would use up the stack of a reader that calls itself for each
// level, and /dev/zero never ends, so it has to be cut off by a size limit.
std::vector<HostileCase> Cases() {
    return {
        {"--replay", "huge-number.json", kRecordingHead + R"("events":[{"frame":1,"type":"down","x":1e999,"y":0}]})", 1,
         "holds a number too large to read"},
        {"--replay", "deep-level.json", R"({"format":1,"seed":1,"level":)" + Nested(60000, "[", "", "]") + R"(,"events":[]})",
         1, "nests lists or objects more than 8 deep"},
        {"--replay", "deep-type.json", kRecordingHead + R"("events":[{"frame":1,"type":)" + Nested(60000, "[", "", "]") + "}]}",
         1, "nests lists or objects more than 8 deep"},
        {"--replay", "folder", "", 1, "is a folder, not a recording file."},
        {"--replay", "/dev/zero", "", 1, "is larger than 8 MB"},
        {"--replay", "missing.json", "", 1, "No such file or directory"},
        {"--settings", "folder", "", 2, "is a folder, not a settings file."},
        {"--settings", "deep-settings.json", Nested(100000, R"({"a":)", "1", "}"), 2, "nests more than 8 levels deep"},
        {"--settings", "huge-setting.json", R"({"store":{"passPhrase":1e999}})", 2, "holds a number too large"},
        {"--settings", "/dev/zero", "", 2, "is larger than 1 MB"},
    };
}

// The process number keeps test programs running at the same time out of each other's folders.
std::filesystem::path WorkDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("huefall-hostile-" + std::to_string(::getpid()) + "-" + name);
}

TEST(HostileFiles, EachGetsOneSentenceNamingTheFileAndAPlainExitCode) {
    for (const HostileCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.option) + " " + c.name);
        const auto work = WorkDir("case");
        // Creates the work folder and, inside it, the folder that two cases hand over in place of
        // a file.
        std::filesystem::create_directories(work / "folder");
        const std::filesystem::path given(c.name);
        const std::string file = given.is_absolute() ? given.string() : (work / given).string();
        // Cases without content rely on nothing being written: missing.json must not exist, and
        // "folder" and /dev/zero are there already.
        if (!c.content.empty()) std::ofstream(file, std::ios::binary) << c.content;
        const test::ToolRun run = test::RunTool(
            "../huefall", {c.option, file, "--headless", "--data-dir", (work / "data").string()}, "", work);
        // Cleared before the checks, so a failing case leaves nothing behind and the next one
        // starts with an empty folder.
        std::filesystem::remove_all(work);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.sentence), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        // An empty text would make size() - 1 wrap round in the next line, so this check has to
        // stop the test first.
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
}

// A setting of the wrong kind is named and play goes on with the default.
TEST(HostileFiles, ASettingOfTheWrongKindIsNamedAndTheGameStarts) {
    const auto work = WorkDir("wrong-kind");
    std::filesystem::create_directories(work);
    const std::string file = (work / "wrong.json").string();
    // Two settings of the wrong kind at once: a number where a text belongs, and a text where a
    // group belongs.
    std::ofstream(file) << R"({"store":{"passPhrase":123},"links":"x"})";
    const test::ToolRun run = test::RunTool("../huefall", {"--report", "--settings", file, "--data-dir", (work / "data").string()}, "", work);
    std::filesystem::remove_all(work);
    EXPECT_EQ(run.status, 0) << run.err;
    // Each ignored setting gets its own line, and links is reported first although it stands
    // second in the file.
    EXPECT_EQ(run.err, "The setting links in " + file +
                           " is ignored: it must be a group of settings, not text; the default stays.\n"
                           "The setting store.passPhrase in " + file +
                           " is ignored: it must be text, not a number; the default stays.\n");
    // The report on standard output shows that the game went on after naming the settings.
    EXPECT_FALSE(run.out.empty());
}

}  // namespace
}  // namespace huefall
