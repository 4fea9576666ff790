/*
 * Runs the real game as a child process and judges it by exit status and printed text. A level
 * exported as a code is played back from that code, bad requests must fail with a readable
 * sentence, and an export must read the catalogue it is given. Each test works in its own
 * catalogue copy's folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EditorFiles.h"
#include "data/Json.h"
#include "support/ToolRunner.h"

namespace huefall {
namespace {

// The game itself, with the packed assets and no display.
test::ToolRun Game(const std::vector<std::string>& args, const std::filesystem::path& work) {
    // Emptying both display variables keeps a desktop session from lending the game a window, and
    // SDL's dummy driver does the same for sound.
    return test::RunTool("../huefall", args, "", work, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}});
}

TEST(ShareCodeCommand, AnExportedCodePlaysAndWinsWithoutADisplay) {
    test::CatalogueCopy work;
    const test::ToolRun exported = Game({"--export-level", "0:6"}, work.dir());
    ASSERT_EQ(exported.status, 0) << exported.err;
    ASSERT_EQ(exported.out.back(), '\n');
    // Drops the newline that ends the output, so that the code alone becomes the argument of the
    // second run.
    const std::string code = exported.out.substr(0, exported.out.size() - 1);
    EXPECT_EQ(code.find('\n'), std::string::npos) << "a code is one line";

    const test::ToolRun played = Game({"--play-code", code}, work.dir());
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("0:6 won with"), std::string::npos) << played.out;
}

TEST(ShareCodeCommand, RefusalsAreSentences) {
    test::CatalogueCopy work;
    // A level that places nothing yet, whatever the packed catalogue holds by now.
    Json empty = Json::parse(test::ReadAll(work.file()));
    // Index 30 in the first episode is the level that the table below names as "0:30".
    empty["EpisodeList"][0]["LevelList"][30]["GameLayout"]["NonBoosters"] = Json::array();
    const std::filesystem::path emptied = work.dir() / "emptied.json";
    std::ofstream(emptied) << empty.dump(2);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // Status 2 marks a command line that is wrong in itself, such as "3" for a level or two tools
    // at once. Status 1 marks a well-formed request that could not be carried out.
    const Case cases[] = {
        {{"--play-code", "not a code!"}, 1, "The code is damaged"},
        {{"--export-level", "0:30", "--catalogue", emptied.string()}, 1, "cannot be shared. The level places no objects."},
        {{"--export-level", "0:3", "--catalogue", (work.dir() / "none.json").string()}, 1, "cannot be read"},
        {{"--export-level", "3"}, 2, "written E:L"},
        {{"--edit", "0:3", "--export-level", "0:3"}, 2, "one of --export-level, --play-code and --edit"},
        {{"--edit", "0:3"}, 1, "The editor needs a display"},
    };
    for (const Case& c : cases) {
        const test::ToolRun run = Game(c.args, work.dir());
        EXPECT_EQ(run.status, c.status) << c.args[0] << ' ' << c.args[1] << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(ShareCodeCommand, ExportReadsTheCatalogueGiven) {
    test::CatalogueCopy work;
    const test::ToolRun packed = Game({"--export-level", "0:2"}, work.dir());
    const test::ToolRun copied = Game({"--export-level", "0:2", "--catalogue", work.file().string()}, work.dir());
    ASSERT_EQ(copied.status, 0) << copied.err;
    EXPECT_EQ(copied.out, packed.out);
}

}  // namespace
}  // namespace huefall
