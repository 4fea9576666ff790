/*
 * Sets up video, sound, the engine and the random seed, then runs the game in one of three ways:
 * from the start scene in a window or as autoplay, as a headless walk to one screen, or as a
 * single level. The choice between display and offscreen video comes first, since sound and seed
 * depend on it. The engine is then made current, given its systems and seeded before any scene
 * opens. Play builds a plan and hands it to RunSession, while Start and Tour open the start scene
 * themselves. Failed writes to the preferences are turned into exit code 1.
 */
#include "launch/GameLauncher.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <random>

#include <SDL.h>

#include "autoplay/AutoPlay.h"
#include "autoplay/ScreenTour.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/StandardSystems.h"
#include "engine/audio/Audio.h"
#include "frontend/SdlFrontEnd.h"
#include "frontend/VideoDriver.h"
#include "launch/GameSession.h"
#include "launch/LevelScreen.h"
#include "launch/MessageLine.h"
#include "launch/StoreProblem.h"
#include "replay/InputRecordingError.h"
#include "scenes/GameStart.h"
#include "text/GameFonts.h"

namespace huefall {
namespace {
// Without a display nobody can play, so the level shows its recorded solution, if it has one.
std::optional<std::string> UseRecordedSolution(GameSession::Plan& plan, std::ostream& out) {
    // A replay or recording the player asked for takes precedence, and a level without a solution
    // file simply runs without input. A solution that exists but cannot be loaded is an error.
    // plan.level must be set before the call, as it picks the file.
    if (plan.replay || plan.record) return std::nullopt;
    const auto file = InputRecording::SolutionFile(plan.level);
    if (!std::filesystem::exists(file)) return std::nullopt;
    try {
        plan.replay = InputRecording::Load(file);
    } catch (const InputRecordingError& e) {
        return std::string(e.what());
    }
    out << "Playing " << plan.level.ToString() << " with its recorded solution.\n";
    return std::nullopt;
}

// What start-up found in the store, and any write it refused since: one line for the player.
std::string StoreMessage(const GameLauncher::Store& store) {
    // Joins the sentences with single spaces. It is rebuilt on each call because a write can be
    // refused at any time during play.
    std::string text;
    for (const auto& notice : store.notices) text += (text.empty() ? "" : " ") + notice;
    if (auto failure = engine::Prefs::Failure()) text += (text.empty() ? "" : " ") + StoreProblem::Sentence(*failure, store.dataDir);
    return text;
}

int RunWindow(engine::Engine& world, const GameLauncher::Store& store, std::ostream& err) {
    GameFonts fonts;
    fonts.Load();
    // A font problem is reported but does not stop the start.
    for (const std::string& problem : fonts.Errors()) err << problem << '\n';
    // The front end lives inside this block, so it is destroyed before SDL's video is shut down,
    // both after a normal end and when an exception leaves the block.
    try {
        SdlFrontEnd front(world, fonts, {});
        SdlFrontEnd::Hooks hooks;
        // It answers false every time, so it never asks the loop to end; the hook serves to keep
        // the message line current. The line is shown again only when its text differs from what
        // is on screen.
        hooks.stop = [&world, &store] {
            world.MakeCurrent();
            const std::string text = StoreMessage(store);
            if (!text.empty() && MessageLine::Showing(world) != text) MessageLine::Show(world, text);
            return false;
        };
        front.Run(hooks);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
// A window has sound; a headless run is silent unless SDL_AUDIODRIVER names a driver (a dummy or
// disk one checks the sound path without a sound card).
bool WantsSound(bool window) { return window || std::getenv("SDL_AUDIODRIVER") != nullptr; }

void TellNotice(const engine::AudioOutput& audio, std::ostream& err) {
    if (audio.notice()) err << *audio.notice() << '\n';
}
}  // namespace

int GameLauncher::Start(const CommandLine& options, std::ostream& out, std::ostream& err, const Store& store) {
    // --play-next means autoplay, which runs without a window even when a display is there.
    bool window = !options.headless && !options.playNext;
    if (window && !VideoDriver::OpenDisplay()) {
        out << "No display found: running headless.\n";
        window = false;
    }
    if (!window) VideoDriver::UseOffscreen();
    engine::AudioOutput audio(WantsSound(window));
    TellNotice(audio, err);
    engine::Engine world;
    world.MakeCurrent();
    engine::InstallStandardSystems(world);
    // Without --seed a window draws a new seed, while a headless run uses 1 and so begins with the
    // same random numbers each time.
    engine::Random::InitState(options.seed.value_or(window ? std::random_device{}() : 1u));
    if (auto problem = GameStart::Open(world)) {
        err << *problem << '\n';
        return 1;
    }
    if (window) return RunWindow(world, store, err);
    // Headless without --play-next plays one level. The dereference holds because
    // CommandLine::Parse refuses unknown names and the default is a known one.
    AutoPlay autoplay(world, {options.playNext.value_or(1), options.acceptTerms, *AutoPlay::PlayAs(options.playAs)});
    const int status = autoplay.Run(out, err);
    // Progress that could not be saved makes the run fail whatever status the autoplay itself
    // returned.
    if (auto failure = engine::Prefs::Failure()) {
        err << StoreProblem::Sentence(*failure, store.dataDir) << '\n';
        return 1;
    }
    return status;
}

// options.screen and options.screenshot must both be set, which CommandLine::Parse sees to. A
// problem in the walk does not return at once: the quit and the check of the preferences still
// follow, and the sentences are reported together.
int GameLauncher::Tour(const CommandLine& options, std::ostream& out, std::ostream& err, const Store& store) {
    VideoDriver::UseOffscreen();
    engine::AudioOutput audio(false);
    engine::Engine world;
    world.MakeCurrent();
    engine::InstallStandardSystems(world);
    engine::Random::InitState(options.seed.value_or(1u));
    const auto language = options.language ? ScreenTour::LanguageNamed(*options.language) : std::nullopt;
    ScreenTour::Prepare(*options.screen, language);
    ScreenTour tour(world, *options.screen, language);
    if (auto problem = GameStart::Open(world)) {
        err << *problem << '\n';
        return 1;
    }
    std::optional<std::string> problem = tour.Walk();
    // No picture is taken when the walk did not arrive, so the fonts are loaded only here.
    if (!problem) {
        GameFonts fonts;
        fonts.Load();
        for (const std::string& missing : fonts.Errors()) err << missing << '\n';
        problem = tour.SavePicture(*options.screenshot, fonts);
    }
    world.MakeCurrent();
    // Must come before the check for a failed write, so that writes refused during the quit are
    // reported too.
    world.SendApplicationQuit();  // what the walk did is kept, as when a player quits
    if (auto failure = engine::Prefs::Failure()) problem = (problem ? *problem + " " : "") + StoreProblem::Sentence(*failure, store.dataDir);
    if (problem) {
        err << *problem << '\n';
        return 1;
    }
    out << "Picture saved to " << options.screenshot->string() << ".\n";
    return 0;
}

// Returns 2 when the options do not fit together and 1 when a file cannot be used; otherwise the
// session's own code.
int GameLauncher::Play(const CommandLine& options, std::ostream& out, std::ostream& err, const Store& store) {
    GameSession::Plan plan;
    plan.dataDir = store.dataDir;
    plan.notices = store.notices;
    if (options.replay) {
        try {
            plan.replay = InputRecording::Load(*options.replay);
        } catch (const InputRecordingError& e) {
            err << e.what() << '\n';
            return 1;
        }
    }
    // --level wins over the level stored in the recording, so a recording of 0:3 given with
    // --level 0:5 plays its input on 0:5. With just --record or --screenshot no level is named,
    // and the run ends below.
    const std::optional<LevelId> level = options.level ? options.level : plan.replay ? plan.replay->level : std::nullopt;
    if (!level) {
        err << "Say which level to play with --level E:L (like --level 0:3).\n";
        return 2;
    }
    // Recorded input fits the random numbers it was made with, so another seed is refused;
    // repeating the recording's own seed is allowed.
    if (plan.replay && options.seed && *options.seed != plan.replay->seed) {
        err << "The recording was made with seed " << plan.replay->seed << "; leave --seed out or give that seed.\n";
        return 2;
    }
    plan.level = *level;
    plan.record = options.record;
    plan.screenshot = options.screenshot;
    plan.frames = options.frames;
    plan.window = !options.headless && !options.screenshot;
    if (plan.window && !VideoDriver::OpenDisplay()) {
        out << "No display found: running headless.\n";
        plan.window = false;
        // Only this fallback brings in the solution; an explicit --headless does not. It has to
        // run before the seed is chosen below, because a loaded solution brings its own seed.
        if (auto problem = UseRecordedSolution(plan, out)) {
            err << *problem << '\n';
            return 1;
        }
    }
    if (!plan.window) VideoDriver::UseOffscreen();
    // A window without a seed gets a fresh game each time; a headless run is the same each time.
    plan.seed = plan.replay ? plan.replay->seed : options.seed.value_or(plan.window ? std::random_device{}() : 1u);

    return RunSession(plan, {LevelScreen::Open, LevelScreen::Outcome, LevelScreen::Won}, out, err);
}

int GameLauncher::RunSession(const GameSession::Plan& plan, GameSession::LevelScreen level, std::ostream& out, std::ostream& err) {
    // A run that takes a picture stays silent even when SDL_AUDIODRIVER is set.
    engine::AudioOutput audio(WantsSound(plan.window) && !plan.screenshot);
    TellNotice(audio, err);
    engine::Engine world;
    world.MakeCurrent();
    engine::InstallStandardSystems(world);
    engine::Random::InitState(plan.seed);
    GameFonts fonts;
    fonts.Load();
    for (const std::string& problem : fonts.Errors()) err << problem << '\n';
    GameSession session(world, fonts, std::move(level));
    const int code = session.Run(plan, out, err);
    // The session's front end was local to its window run and is gone by now, so the video can be
    // shut down.
    if (plan.window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return code;
}

}  // namespace huefall
