// The four programs' command lines, run for real: --version, --help naming every option, an
// unknown option, `--opt=value`, a bad value and a failure, with their exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "support/ToolRunner.h"

namespace fs = std::filesystem;
using huefall::test::RunTool;
using huefall::test::ToolRun;

namespace {

// Describes each program by the command lines to try on it and what they must yield; the
// parameterized tests below then run every test once per program. Run fills in the words DATA,
// MISSING and SOLUTION with real paths just before the program starts, so the table can be written
// without knowing the work folder. The tests hold all programs to the same contract: status 0 for
// success, 2 for a command line that is refused and 1 for a run that fails.
struct Program {
    const char* name;
    const char* path;                  // from the build's tools folder
    std::vector<const char*> options;  // every option its --help must name
    std::vector<std::string> withEquals;  // a run that works, every value given as --opt=value
    const char* worked;                   // what that run prints
    std::vector<std::string> badValue;    // a value the program refuses: exit 2
    std::vector<std::string> failing;     // a well-formed run that fails: exit 1
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failure would show the struct as raw bytes.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

// Built on the first call, which comes from the suite's instantiation below, so it does not depend
// on the order in which globals are initialized.
const std::vector<Program>& Programs() {
    static const std::vector<Program> programs = {
        {"huefall", "../huefall",
         {"--help", "--version", "--headless", "--data-dir", "--settings", "--seed", "--replay", "--record",
          "--screenshot", "--frames", "--level", "--report", "--accept-terms", "--play-next"},
         {"--replay=SOLUTION", "--headless", "--seed=1", "--frames=12000", "--data-dir=DATA"},
         "0:0 won",
         {"--frames=0"},
         {"--replay=MISSING", "--headless", "--data-dir=DATA"}},
        {"huefall-records", "huefall-records",
         {"--help", "--version", "--data-dir", "--pass-phrase", "list", "show KEY", "decrypt", "encrypt",
          "export DIR", "import DIR", "format KIND FILE"},
         {"--data-dir=DATA", "--pass-phrase=secret", "encrypt"},
         "",
         {"--data-dir=DATA", "list", "extra"},
         {"--data-dir=DATA", "list"}},  // a data dir without a preferences file
        {"huefall-levelcheck", "huefall-levelcheck",
         {"--help", "--version", "--level", "--json"},
         {"--level=0:0", "--json"},
         "\"won\":true",
         {"--level=0-0"},
         {"--level=4:0"}},  // no such level, so no solution to play
        {"huefall-sounds", "huefall-sounds",
         {"--help", "--version", "OUTDIR"},
         {"DATA/sounds"},
         "",
         {},                    // no folder named: it says so rather than write WAVs somewhere
         {"/proc/huefall"}},    // a folder that cannot be made
        {"huefall-text", "huefall-text",
         {"--help", "--version", "--lang", "--csv", "check", "dump", "lookup", "krutidev"},
         {"lookup", "--lang=en", "playbutton"},
         "Play",
         {"lookup", "--lang=xx", "playbutton"},
         {"check", "MISSING"}},
    };
    return programs;
}

class ProgramOptions : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override {
        // The process id and program name keep test processes that run side by side out of each
        // other's folders; a folder left by an earlier process with the same id is cleared first.
        work_ = fs::temp_directory_path() / ("huefall-options-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(work_);
        fs::create_directories(work_ / "data");
    }
    void TearDown() override { fs::remove_all(work_); }

    // Takes the arguments by value, because it rewrites them and the table must keep its
    // placeholder words for the next test.
    ToolRun Run(std::vector<std::string> args) {
        for (std::string& a : args) {
            // The first pair is spelled out so that the list's element type can be deduced; the
            // other two convert to it.
            for (const auto& [word, place] : {std::pair{"DATA", work_ / "data"}, {"MISSING", work_ / "missing"},
                                              {"SOLUTION", fs::path(HUEFALL_SOURCE_ASSETS) / "solutions/0-0.json"}}) {
                // Replaces the first occurrence of each word, in capitals only: "--data-dir=DATA"
                // becomes "--data-dir=" plus the work folder's data path, and "DATA/sounds" keeps
                // its tail.
                if (auto at = a.find(word); at != std::string::npos) a.replace(at, std::string(word).size(), place.string());
            }
        }
        // XDG_DATA_HOME points into the work folder, so a program that falls back on it without
        // --data-dir stays away from the user's own data.
        return RunTool(GetParam().path, args, "", work_ / "run", {{"XDG_DATA_HOME", (work_ / "xdg").string()}});
    }

    fs::path work_;
};

TEST_P(ProgramOptions, VersionNamesTheProgramAndTheStoreFormat) {
    ToolRun run = Run({"--version"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(GetParam().name) + " " + HUEFALL_VERSION + "\nstore format 1\n");
}

TEST_P(ProgramOptions, HelpHasOneShapeAndNamesEveryOption) {
    ToolRun run = Run({"--help"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The usage text must begin right after the first line break, that is, on the second line.
    // With no output at all the left side is npos and the right side wraps to 0, so the check
    // still fails.
    EXPECT_EQ(run.out.find(std::string("Usage: ") + GetParam().name + " [options]"), run.out.find('\n') + 1) << run.out;
    EXPECT_NE(run.out.find("\nOptions:\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Exit status: 0"), std::string::npos) << run.out;
    // A plain text search, so an entry such as "show KEY" also pins the name of the command's
    // argument.
    for (const char* option : GetParam().options) EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_EQ(Run({"-h"}).out, run.out);
}

TEST_P(ProgramOptions, UnknownOptionIsOneSentenceAndExitTwo) {
    ToolRun run = Run({"--no-such-option"});
    EXPECT_EQ(run.status, 2);
    const std::string name = GetParam().name;
    EXPECT_EQ(run.err, name + ": Unknown option \"--no-such-option\".\nTry " + name + " --help.\n");
    EXPECT_EQ(run.out, "");
}

TEST_P(ProgramOptions, ValuesGivenWithEqualsWork) {
    ToolRun run = Run(GetParam().withEquals);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(GetParam().worked), std::string::npos) << run.out;
}

TEST_P(ProgramOptions, BadValueIsExitTwoWithAPointerToHelp) {
    // For huefall-sounds the list is empty, so the program is started without any arguments.
    ToolRun run = Run(GetParam().badValue);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find(std::string("Try ") + GetParam().name + " --help."), std::string::npos) << run.err;
}

TEST_P(ProgramOptions, FailureIsExitOne) {
    ToolRun run = Run(GetParam().failing);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_FALSE(run.out.empty() && run.err.empty()) << "a failure says why";
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramOptions, ::testing::ValuesIn(Programs()), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows only letters, digits and underscores in these names, so huefall-records
    // becomes huefall_records.
    for (char& c : name) c = c == '-' ? '_' : c;
    return name;
});

}  // namespace
