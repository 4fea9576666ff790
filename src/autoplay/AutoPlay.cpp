/*
 * Drives the game through a run: start-up, main screen, then for each level open, play, save and
 * print. The helpers return a sentence on failure and nothing on success, and Run turns the first
 * sentence into the exit code. Time is counted in frames of fixed length run by Step, not by the
 * clock. Any frame may close a screen, so the game's singletons are fetched again after stepping
 * instead of being kept.
 */
#include "autoplay/AutoPlay.h"

#include <cmath>
#include <filesystem>
#include <ostream>

#include <nlohmann/json.hpp>

#include "autoplay/AdvertisementWait.h"
#include "autoplay/SceneQuery.h"
#include "data/GameConstants.h"
#include "data/UserDataModel.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "flow/GameManager.h"
#include "flow/PlayableLevel.h"
#include "level/GamePlayScreenManager.h"
#include "replay/InputRecording.h"
#include "replay/InputRecordingError.h"
#include "replay/RecordingEdit.h"
#include "replay/ReplayDriver.h"

namespace huefall {
namespace {
// The bot's frames last as long as those of the recordings, so a solution replays frame for frame.
constexpr double kFrameSeconds = InputRecording::kFrameSeconds;
constexpr double kStartUpLimitSeconds = 120;  // the start-up and the greeting take about 10 s
constexpr double kLevelLimitSeconds = 200;     // longer than the countdown
constexpr int kOpenLimitFrames = 10;
constexpr double kQuitterPatienceSeconds = 4;

// Rounds instead of cutting, so a quotient that falls just short of a whole number does not lose a
// frame.
long long Frames(double seconds) { return std::llround(seconds / kFrameSeconds); }
bool InScene(engine::Engine& engine, const char* name) { return engine.GetActiveScene().name == name; }

// Reads the recording for its seed alone; Play loads it again for the input.
std::uint32_t SolutionSeed(LevelId level) {
    try {
        return InputRecording::Load(InputRecording::SolutionFile(level)).seed;
    } catch (const InputRecordingError&) {
        return 1;  // the level is refused with the reason once it opens
    }
}
}  // namespace

std::optional<AutoPlay::LastLevel> AutoPlay::PlayAs(const std::string& name) {
    if (name == "solver") return LastLevel::Solved;
    if (name == "loser") return LastLevel::Lost;
    if (name == "quitter") return LastLevel::Quit;
    return std::nullopt;
}

AutoPlay::AutoPlay(engine::Engine& engine, Options options) : engine_(engine), options_(options) {}

// A stop asked by a signal is a quit: the records are saved as on any quit, and it is no failure.
int AutoPlay::Stopped() {
    engine_.MakeCurrent();
    engine_.SendApplicationQuit();
    return 0;
}

bool AutoPlay::Step() {
    engine_.MakeCurrent();
    engine_.Frame(kFrameSeconds);
    return !engine_.QuitRequested();
}

int AutoPlay::Run(std::ostream& out, std::ostream& err) {
    auto fail = [&](const std::string& problem) {
        // A received stop signal outranks whatever problem came up: the sentence is dropped and
        // the run ends with 0.
        if (engine::StopSignals::Received()) return Stopped();
        err << problem << '\n';
        return 1;
    };
    if (auto problem = ReachMainScreen(err)) return fail(*problem);
    // May be null; Press refuses a null button, so Open reports the missing one.
    engine::GameObject* play = SceneQuery::FindIn(engine_, "Canvas", "PlayButton");
    if (auto problem = Open(play, "the main screen's Play button")) return fail(*problem);
    for (int played = 0; played < options_.levels; ++played) {
        Result result;
        const bool last = played + 1 == options_.levels;
        // Only the final level is played as asked: three levels with Lost are played Solved,
        // Solved, Lost.
        if (auto problem = Play(result, last ? options_.last : LastLevel::Solved)) return fail(*problem);
        if (auto problem = SaveRecords()) return fail(*problem);
        out << Line(result) << std::endl;  // only after the records are stored
        if (last) break;
        // Having no further level to play is not a failure: the reason goes to err, the loop ends
        // and the exit code stays 0.
        if (auto stop = NextLevelProblem()) {
            err << *stop << '\n';
            break;
        }
        GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
        // A quit level never gets here, since only the last one can be quit, so one of the two
        // panels is showing. That matters because FindBelow does not look into a hidden panel.
        engine::GameObject* panel = result.won ? screen->winPanel.Get() : screen->lossPanel.Get();
        if (auto problem = Open(SceneQuery::FindBelow(panel, result.won ? "Next" : "Restart"), "the level's next button")) return fail(*problem);
    }
    engine_.MakeCurrent();
    engine::Application::Quit();
    engine_.SendApplicationQuit();
    return 0;
}

std::optional<std::string> AutoPlay::ReachMainScreen(std::ostream& err) {
    // Lives across the frames, so a notice added during the start-up is told once, in the first
    // pass that sees it.
    size_t noticesTold = 0;
    for (long long frame = 0; frame < Frames(kStartUpLimitSeconds); ++frame) {
        GameManager* manager = GameManager::Instance();
        if (!manager) return "The game manager is gone before the main screen opened.";
        for (; noticesTold < manager->StartupNotices().size(); ++noticesTold) err << manager->StartupNotices()[noticesTold] << '\n';
        if (manager->NothingToPlay()) return "The game cannot go on to the main screen.";
        // One frame more, as a player first sees the screen: its controller has started then.
        if (InScene(engine_, GameConstants::MainScreen)) return Step() ? std::nullopt : std::optional<std::string>("The game quit on the main screen.");
        // Asked before each frame, since a panel may come up at any point of the start-up; with
        // none showing it does nothing.
        if (auto problem = AnswerStartScreen()) return problem;
        if (!Step()) return "The game quit during the start-up.";
    }
    return "The main screen did not open within " + std::to_string(int(kStartUpLimitSeconds)) + " s of the start.";
}

// The terms panel is agreed to when allowed; a language panel keeps the current language.
std::optional<std::string> AutoPlay::AnswerStartScreen() {
    GameManager& manager = *GameManager::Instance();
    if (SceneQuery::Showing(manager.termsOfServicePanel.Get())) {
        if (!options_.acceptTerms) return std::string("The terms wait for an answer: add --accept-terms to agree to them.");
        if (!SceneQuery::Press(SceneQuery::FindBelow(manager.termsOfServicePanel.Get(), "Agree"))) return std::string("The terms panel has no Agree button.");
    }
    engine::GameObject* languages = manager.languageUI.Get();
    if (SceneQuery::Showing(languages)) {
        engine::GameObject* choice = nullptr;
        for (const char* name : {"English", "Spanish"}) {
            // Takes the first name that is found. FindBelow passes over inactive objects, so
            // Spanish is pressed only where no English is showing.
            if (!choice) choice = SceneQuery::FindBelow(languages, name);
        }
        if (!SceneQuery::Press(choice)) return std::string("The language panel has no language to choose.");
    }
    return std::nullopt;
}

std::optional<std::string> AutoPlay::WaitOutAdvertisement() {
    return AdvertisementWait::Out(engine_, [this] { return Step(); });
}

// Presses the button and lets the level screen open; the solution's seed is set before the
// frame that builds the level, so the level plays as it was recorded.
std::optional<std::string> AutoPlay::Open(engine::GameObject* button, const char* what) {
    if (auto problem = WaitOutAdvertisement()) return problem;
    if (!SceneQuery::Press(button)) return "Autoplay cannot go on: " + std::string(what) + " is not there to press.";
    GameManager* manager = GameManager::Instance();
    // Read after the press, because the click handler has run by then and the manager's numbers
    // name the level being opened. The seed depends on them and has to be set before the first
    // Step.
    opened_ = {manager->EpisodeActiveNumber, manager->LevelActiveNumber};
    engine::Random::InitState(SolutionSeed(opened_));
    for (int frame = 0; frame < kOpenLimitFrames; ++frame) {
        if (!Step()) return "The game quit instead of opening a level.";
        // The scene's name alone is not enough: the level screen's manager must exist too, as Play
        // works through it.
        if (InScene(engine_, GameConstants::GamePlayScreen) && GamePlayScreenManager::Instance()) return std::nullopt;
    }
    return "Pressing " + std::string(what) + " opened no level.";
}

std::optional<std::string> AutoPlay::Play(Result& result, LastLevel how) {
    // A level started often opens with an advertisement, asked for once its screen has started:
    // the solution starts when it has ended.
    if (!Step()) return std::string("The game quit as the level opened.");
    if (auto problem = WaitOutAdvertisement()) return problem;
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    if (!screen) return std::string("The level screen closed during an advertisement.");
    // Taken from the screen that is open, not from opened_, so the recording loaded and the line
    // printed belong to the level really on show.
    result.level = {screen->episodeActiveNumber, screen->LevelActiveNumber};
    InputRecording solution;
    try {
        solution = InputRecording::Load(InputRecording::SolutionFile(result.level));
    } catch (const InputRecordingError& e) {
        // Here a recording that cannot be loaded ends the run, while SolutionSeed gets by with
        // seed 1.
        return "Level " + result.level.ToString() + " cannot be played by autoplay: " + e.what();
    }
    if (how == LastLevel::Lost) solution = RecordingEdit::WithoutStrokes(solution);  // its taps get the level going
    ReplayDriver driver(engine_, std::move(solution));
    for (long long frame = 0; frame < Frames(kLevelLimitSeconds); ++frame) {
        // Until then the quitter plays the solution like the solver. A level that ends within
        // those 4 s has already returned as won or lost, and the result is then not a quit.
        if (how == LastLevel::Quit && frame == Frames(kQuitterPatienceSeconds)) return LeaveFromPause(result);
        // Goes ahead of Step, so the replayed input is there when the frame runs.
        driver.BeforeFrame();
        if (!Step()) return "The game quit during level " + result.level.ToString() + ".";
        screen = GamePlayScreenManager::Instance();
        if (!screen) return "The level screen of " + result.level.ToString() + " closed before the level ended.";
        result.won = SceneQuery::Showing(screen->winPanel.Get());
        // The win panel is asked first and decides if both show; with neither, the level is still
        // running.
        if (!result.won && !SceneQuery::Showing(screen->lossPanel.Get())) continue;
        // A loss reports 0 seconds and 0 stars, whatever the screen's clock says.
        result.timeLeft = result.won ? screen->timeRemaining : 0;
        result.stars = result.won ? GamePlayScreenManager::StarsFor(screen->timeRemaining) : 0;
        GameManager* manager = GameManager::Instance();
        result.gold = manager && manager->UserDataModelInstance ? manager->UserDataModelInstance->GoldCoins : 0;
        return std::nullopt;
    }
    return "Level " + result.level.ToString() + " had no outcome after " + std::to_string(int(kLevelLimitSeconds)) + " s.";
}

// Pauses the level and presses the pause panel's Home, as a player who gives up does.
std::optional<std::string> AutoPlay::LeaveFromPause(Result& result) {
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    engine_.MakeCurrent();
    // Despite the name, true brings the pause panel up. One frame then runs before its Home button
    // is looked for.
    screen->ResumePanel(true);
    if (!Step()) return "The game quit as level " + result.level.ToString() + " was paused.";
    screen = GamePlayScreenManager::Instance();
    if (!screen || !SceneQuery::Press(SceneQuery::FindBelow(screen->resumePanel.Get(), "Home")))
        return "Autoplay cannot leave level " + result.level.ToString() + ": the pause panel has no Home button.";
    for (int frame = 0; frame < kOpenLimitFrames; ++frame) {
        if (!Step()) return "The game quit instead of going home from level " + result.level.ToString() + ".";
        if (InScene(engine_, GameConstants::MainScreen)) {
            // Set only once the main screen is back. won, stars and timeLeft keep their defaults,
            // so the line shows a quit with 0 stars and 0 seconds.
            result.quit = true;
            GameManager* manager = GameManager::Instance();
            result.gold = manager && manager->UserDataModelInstance ? manager->UserDataModelInstance->GoldCoins : 0;
            return std::nullopt;
        }
    }
    return "Leaving level " + result.level.ToString() + " did not bring the main screen back.";
}

std::optional<std::string> AutoPlay::SaveRecords() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return "The game manager is gone; the progress cannot be saved.";
    engine_.MakeCurrent();
    std::vector<std::string> problems = manager->SaveRecords();
    if (problems.empty()) return std::nullopt;
    // One problem is enough to end the run, so only the first is passed on.
    return problems.front();
}

std::optional<std::string> AutoPlay::NextLevelProblem() const {
    GameManager* manager = GameManager::Instance();
    const LevelId next{manager->EpisodeActiveNumber, manager->LevelActiveNumber};
    const auto& catalogue = GameManager::DataModelInstance;
    if (!catalogue || !PlayableLevel::IsPlayable(*catalogue, next.episode, next.level)) {
        return "Level " + next.ToString() + " has no layout yet: autoplay stops here.";
    }
    // Only checks that the file is there; one that exists but cannot be read is refused later, in
    // Play.
    if (!std::filesystem::exists(InputRecording::SolutionFile(next))) {
        return "Level " + next.ToString() + " has no recorded solution: autoplay stops here.";
    }
    return std::nullopt;
}

std::string AutoPlay::Line(const Result& result) {
    // The ordered type keeps the keys in the order written here. timeLeft is rounded to tenths:
    // 104.27 becomes 1042.7, then 1043, then 104.3.
    nlohmann::ordered_json j{{"episode", result.level.episode},
                             {"level", result.level.level},
                             {"outcome", result.won ? "won" : result.quit ? "quit" : "lost"},
                             {"stars", result.stars},
                             {"timeLeft", std::round(result.timeLeft * 10.0) / 10.0},
                             {"gold", result.gold}};
    return j.dump();
}

}  // namespace huefall
