// The built game plays a level through with sound on a stand-in device, on no device at all, and
// with its sounds reaching the device's output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/ToolRunner.h"

namespace huefall::test {
namespace {
namespace fs = std::filesystem;

// Gives each run an empty directory. The process id and the name keep test programs running at the
// same time apart, and removing the directory first clears what an earlier process with the same
// id may have left.
fs::path WorkDir(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("huefall-soundrun-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

ToolRun RunGame(const std::vector<std::string>& args, const fs::path& work, std::map<std::string, std::string> env) {
    // emplace adds the video driver only when the caller's map has no entry for it, so a test can
    // still choose another. The map is taken by value, so the caller's own stays unchanged.
    env.emplace("SDL_VIDEODRIVER", "offscreen");
    return RunTool("../huefall", args, "", work, env);
}

TEST(GameRunSoundTest, ALevelPlaysThroughOnTheDummyDriverAndWithoutADevice) {
    struct Case {
        const char* driver;
        bool notice;
    };
    const std::string solution = std::string(HUEFALL_SOURCE_ASSETS) + "/solutions/0-0.json";
    // SDL's dummy driver accepts sound and discards it, so no notice is expected. A driver name
    // that SDL doesn't know makes opening the device fail, which must bring the notice but still
    // exit with 0.
    for (const Case& c : {Case{"dummy", false}, Case{"no-such-driver", true}}) {
        const fs::path work = WorkDir(std::string("level-") + c.driver);
        const std::string data = (work / "data").string();
        ToolRun run = RunGame({"--level", "0:0", "--headless", "--data-dir", data}, work, {{"SDL_AUDIODRIVER", c.driver}});
        EXPECT_EQ(run.status, 0) << c.driver << "\n" << run.out << run.err;
        // Compares found with expected, so the check works in both directions: a missing notice
        // fails, and so does a needless one.
        EXPECT_EQ(run.err.find("No audio device (") != std::string::npos, c.notice) << c.driver << "\n" << run.err;
        // The second run uses the same data directory as the first and plays the stored solution,
        // which has to end in a win with either driver.
        run = RunGame({"--replay", solution, "--headless", "--data-dir", data}, work, {{"SDL_AUDIODRIVER", c.driver}});
        EXPECT_EQ(run.status, 0) << c.driver << "\n" << run.out << run.err;
        EXPECT_NE(run.out.find("0:0 won"), std::string::npos) << c.driver << "\n" << run.out;
        fs::remove_all(work);
    }
}

TEST(GameRunSoundTest, AutoplayWithoutADeviceSaysSoOnceAndPlaysOn) {
    const fs::path work = WorkDir("autoplay");
    ToolRun run = RunGame({"--headless", "--accept-terms", "--play-next", "1", "--data-dir", (work / "data").string()}, work,
                          {{"SDL_AUDIODRIVER", "no-such-driver"}});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\"outcome\":\"won\""), std::string::npos) << run.out;
    const auto first = run.err.find("No audio device (");
    ASSERT_NE(first, std::string::npos) << run.err;
    // Searching again from one character past the first match finds a second notice if there is
    // one, so the message has to appear exactly once.
    EXPECT_EQ(run.err.find("No audio device (", first + 1), std::string::npos) << run.err;
    fs::remove_all(work);
}

TEST(GameRunSoundTest, TheMusicAndCuesReachTheDevice) {
    const fs::path work = WorkDir("disk");
    const fs::path output = work / "out.raw";
    ToolRun run = RunGame({"--headless", "--accept-terms", "--play-next", "1", "--data-dir", (work / "data").string()}, work,
                          {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", output.string()}, {"SDL_DISKAUDIODELAY", "0"}});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::ifstream in(output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty()) << run.err;
    // One byte other than zero is enough. An output file of zeros alone would mean that the device
    // was opened and fed but no music or cue was mixed in.
    EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; })) << "the device heard only silence";
    fs::remove_all(work);
}

}  // namespace
}  // namespace huefall::test
