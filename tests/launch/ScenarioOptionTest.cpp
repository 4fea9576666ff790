// --scenario run as a program: a picture of the mechanic, the list, the mistakes, and the
// player's progress left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL_image.h>
#include <unistd.h>

#include "render/SdlHandles.h"
#include "support/ToolRunner.h"

namespace huefall::test {
namespace {

// The process id in the name keeps two test runs going at the same time out of each other's files.
// The path is only composed here; each test creates the directory and removes it at its end.
std::filesystem::path WorkDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("huefall-scenario-" + std::to_string(::getpid()) + "-" + name);
}

// SDL reads its video driver from this variable, and the offscreen driver lets the program run on
// a machine with no display.
const std::map<std::string, std::string> kOffscreen{{"SDL_VIDEODRIVER", "offscreen"}};

TEST(ScenarioOption, APictureOfTheScenarioIsSavedAndNoProgressIsWritten) {
    const auto work = WorkDir("picture");
    std::filesystem::create_directories(work);
    const std::filesystem::path picture = work / "gear.png";
    // The data dir lies inside the work dir, so the check for prefs.sqlite3 further down looks
    // exactly where this run would have stored progress.
    const ToolRun run = RunTool("../huefall", {"--scenario", "gear", "--screenshot", picture.string(), "--data-dir", (work / "data").string()},
                                "", work, kOffscreen);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Picture saved to " + picture.string() + "."), std::string::npos) << run.out;
    SdlSurfacePtr png(IMG_Load(picture.c_str()));
    // IMG_Load gives null when the file is absent or unreadable, so the test has to stop here
    // before it reads the size through the pointer.
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 480);
    EXPECT_EQ(png->h, 800);
    EXPECT_FALSE(std::filesystem::exists(work / "data" / "prefs.sqlite3")) << "a scenario never touches the player's progress";
    std::filesystem::remove_all(work);
}

TEST(ScenarioOption, ListNamesEveryScenarioAndAMistakeIsOneSentence) {
    const auto work = WorkDir("list");
    std::filesystem::create_directories(work);
    const ToolRun list = RunTool("../huefall", {"--scenario", "list"}, "", work, kOffscreen);
    EXPECT_EQ(list.status, 0) << list.err;
    // The two spaces after each name match the gap before the description in the list. A name that
    // merely turns up in a sentence, as in "gear, pipes", does not satisfy the check.
    for (const char* name : {"gear  ", "pipes  ", "filters  ", "moving-bar  ", "small-balls  "}) {
        EXPECT_NE(list.out.find(name), std::string::npos) << list.out;
    }
    const struct {
        std::vector<std::string> args;
        // Only a part of the error output: the text is searched for, so the program may print more
        // around it.
        std::string said;
    } mistakes[] = {
        {{"--scenario", "gears"}, "There is no scenario \"gears\"; the scenarios are gear, pipes, filters, moving-bar, small-balls."},
        {{"--scenario", "gear", "--level", "0:3"}, "--scenario lays out its own level; leave out --level"},
        {{"--scenario", "gear", "--play-next", "1"}, "--scenario lays out its own level"},
    };
    for (const auto& m : mistakes) {
        const ToolRun run = RunTool("../huefall", m.args, "", work, kOffscreen);
        // Status 2 stands for wrong arguments. ScreenOptionTest expects 1 where the arguments are
        // well formed but the data dir does not suit them.
        EXPECT_EQ(run.status, 2) << m.args[1];
        EXPECT_NE(run.err.find(m.said), std::string::npos) << run.err;
    }
    const ToolRun help = RunTool("../huefall", {"--help"}, "", work, kOffscreen);
    EXPECT_NE(help.out.find("--scenario"), std::string::npos);
    EXPECT_NE(help.out.find("moving-bar"), std::string::npos) << "the help names the scenarios";
    std::filesystem::remove_all(work);
}

}  // namespace
}  // namespace huefall::test
