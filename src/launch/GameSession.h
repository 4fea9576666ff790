#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "replay/InputRecorder.h"
#include "replay/InputRecording.h"
#include "replay/LevelId.h"
#include "replay/ReplayDriver.h"

namespace engine {
class Engine;
}

namespace huefall {

class GameFonts;

// One run of a level as the command line asked: in a window or headless, with its input
// recorded or replayed, ending in a picture or an outcome line. Frame 1 of a recording is the
// first frame after the level screen opened, so a recording replays the same under any start.
// Recording and replaying run fixed 1/60 s frames, so the same input meets the same physics.
class GameSession {
public:
    struct Plan {
        LevelId level;
        std::uint32_t seed = 1;  // kept in a recording
        bool window = false;
        std::optional<InputRecording> replay;
        std::optional<std::filesystem::path> record;
        std::optional<std::filesystem::path> screenshot;
        // Headless: the frames to run (the screenshot is of the last). Without it a headless run
        // ends a second after the outcome, or after 200 s; a screenshot without a replay is of frame 60.
        std::optional<long long> frames;
        // Where the preferences live, named when they refuse a write.
        std::filesystem::path dataDir;
        // Sentences the window shows from the start (the player sees no terminal).
        std::vector<std::string> notices;
        // A level tried from the editor: its way home ends the run, back to the editor, instead
        // of opening the main screen.
        bool homeEnds = false;
    };
    // What the session needs of the level screen: opening it (a sentence when it cannot), and
    // the outcome line once the level is won or lost.
    struct LevelScreen {
        std::function<std::optional<std::string>(engine::Engine&, LevelId)> open;
        std::function<std::optional<std::string>(engine::Engine&)> outcome;
        // Whether the outcome is a win; without it a replay's outcome is not judged.
        std::function<bool(engine::Engine&)> won;
    };

    static constexpr long long kSettleFrames = 60;
    static constexpr long long kLongestRunFrames = 200 * 60;

    GameSession(engine::Engine& engine, const GameFonts& fonts, LevelScreen level);

    // Returns the exit code (0 done, 1 failed); sentences for the user go to out and err. Progress
    // that could not be saved (or read) is a failure: said on err, and in the window as it happens.
    int Run(const Plan& plan, std::ostream& out, std::ostream& err);

private:
    void RunWindow();
    // Returns a failure: a replay played to its end whose level was lost or had no outcome.
    bool RunHeadless(const Plan& plan, std::ostream& out);
    void BeforeFrame();
    void AfterFrame();
    bool WentHome() const;
    std::optional<std::string> SaveScreenshot(const std::filesystem::path& file);
    std::optional<std::string> SaveRecording(const Plan& plan);
    std::optional<std::string> StoreProblemSentence() const;
    void ShowNotices();

    engine::Engine& engine_;
    const GameFonts& fonts_;
    LevelScreen level_;
    std::filesystem::path dataDir_;
    std::vector<std::string> notices_;
    std::unique_ptr<ReplayDriver> replay_;
    std::unique_ptr<InputRecorder> recorder_;
    std::optional<std::string> outcome_;
    bool homeEnds_ = false;
    long long framesRun_ = 0;
    long long outcomeFrame_ = 0;
};

}  // namespace huefall
