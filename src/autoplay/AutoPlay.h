#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "replay/LevelId.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace huefall {

// Plays the game headless as a bot would: through the start-up (agreeing to the terms when
// asked to), presses Play on the main screen, plays each level with its recorded solution and
// goes on with Next (or Play again after a loss). After each level the records are saved as on
// quit, then one JSON line is printed:
//   {"episode":0,"level":0,"outcome":"won","stars":2,"timeLeft":104.3,"gold":120}
// so a line printed is always a line stored. At the end the game quits as a player would.
class AutoPlay {
public:
    // How the last level of the run is played: with its solution like the others, with nothing
    // drawn (lost), or left from the pause panel after a few seconds (quit).
    enum class LastLevel { Solved, Lost, Quit };
    struct Options {
        int levels = 1;
        bool acceptTerms = false;
        LastLevel last = LastLevel::Solved;
    };
    // "solver", "loser", "quitter"; nothing for another name.
    static std::optional<LastLevel> PlayAs(const std::string& name);

    AutoPlay(engine::Engine& engine, Options options);

    // The start scene must be open. Returns the exit code (0 done, 1 failed); JSON lines go to
    // out, sentences to err.
    int Run(std::ostream& out, std::ostream& err);

private:
    struct Result {
        LevelId level;
        bool won = false;
        bool quit = false;
        int stars = 0;
        double timeLeft = 0;
        int gold = 0;
    };

    bool Step();  // one frame; false once the game has asked to quit
    std::optional<std::string> ReachMainScreen(std::ostream& err);
    std::optional<std::string> AnswerStartScreen();
    std::optional<std::string> Open(engine::GameObject* button, const char* what);
    std::optional<std::string> WaitOutAdvertisement();
    std::optional<std::string> Play(Result& result, LastLevel how);
    std::optional<std::string> LeaveFromPause(Result& result);
    std::optional<std::string> SaveRecords();
    int Stopped();
    // Empty when the level the game moved to can be played; else why autoplay stops there.
    std::optional<std::string> NextLevelProblem() const;
    static std::string Line(const Result& result);

    engine::Engine& engine_;
    Options options_;
    LevelId opened_;
};

}  // namespace huefall
