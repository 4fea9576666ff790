/*
 * Runs the game as a separate program with --screen and judges it from outside, by its exit
 * status, its output and the picture file it leaves. Each test works in a temporary directory of
 * its own with the data dir inside it, so the game begins there without earlier progress. The
 * first test covers a picture that is saved; the second runs the program twice on one data dir, so
 * that the second run finds the first start already behind it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL_image.h>
#include <unistd.h>

#include "render/SdlHandles.h"
#include "support/ToolRunner.h"

namespace huefall::test {
namespace {

std::filesystem::path WorkDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("huefall-screen-" + std::to_string(::getpid()) + "-" + name);
}

// The game run as a program walks to its main screen and saves the whole 480 x 800 frame.
TEST(ScreenOption, TheMainScreenIsSavedAsAFramePicture) {
    const auto work = WorkDir("main");
    std::filesystem::create_directories(work);
    const std::filesystem::path picture = work / "main.png";
    const ToolRun run = RunTool("../huefall", {"--screen", "main", "--screenshot", picture.string(), "--data-dir", (work / "data").string()},
                                "", work, {{"SDL_VIDEODRIVER", "offscreen"}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Picture saved to " + picture.string() + "."), std::string::npos) << run.out;
    SdlSurfacePtr png(IMG_Load(picture.c_str()));
    // Null means there is no readable picture, and the size checks below would go through that
    // pointer.
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 480);
    EXPECT_EQ(png->h, 800);
    std::filesystem::remove_all(work);
}

// A first-start screen asked of a data dir past its first start is a sentence, not a wrong picture.
TEST(ScreenOption, AFirstStartScreenNeedsAFreshDataDir) {
    const auto work = WorkDir("again");
    std::filesystem::create_directories(work);
    const std::string data = (work / "data").string();
    const std::map<std::string, std::string> env{{"SDL_VIDEODRIVER", "offscreen"}};
    // This run uses up the data dir's first start. It is asserted because the refusal expected
    // next means nothing if the game never got started here.
    ASSERT_EQ(RunTool("../huefall", {"--screen", "main", "--screenshot", (work / "a.png").string(), "--data-dir", data}, "", work, env).status, 0);
    const ToolRun run = RunTool("../huefall", {"--screen", "terms", "--screenshot", (work / "b.png").string(), "--data-dir", data}, "", work, env);
    // Status 1, not the 2 that ScenarioOptionTest expects for wrong arguments: "terms" is a known
    // screen, but it cannot be shown from this data dir.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The terms screen shows on a first start only: give a --data-dir the game has not started in yet."), std::string::npos)
        << run.err;
    // The refusal must also leave no file, so that nobody takes a picture of some other screen for
    // the terms screen.
    EXPECT_FALSE(std::filesystem::exists(work / "b.png"));
    std::filesystem::remove_all(work);
}

}  // namespace
}  // namespace huefall::test
