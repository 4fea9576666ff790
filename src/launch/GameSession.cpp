/*
 * Runs one level from opening to exit code, either in a window or as a plain loop of fixed-length
 * frames. Both ways share BeforeFrame, which feeds replayed input and captures it, and AfterFrame,
 * which counts frames, refreshes the notices and notes the level's outcome. Run then takes the
 * picture, tells the game it is quitting, saves the recording and gathers the problems into one
 * message. The level itself is reached only through the functions in level_, which open it, give
 * its outcome and tell whether it was won.
 */
#include "launch/GameSession.h"

#include <ostream>
#include <stdexcept>

#include "data/GameConstants.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/DisplayList.h"
#include "frontend/SdlFrontEnd.h"
#include "frontend/WindowMemory.h"
#include "launch/MessageLine.h"
#include "launch/StoreProblem.h"
#include "render/OffscreenCanvas.h"
#include "render/SceneRenderer.h"
#include "replay/InputRecordingError.h"

namespace huefall {

GameSession::GameSession(engine::Engine& engine, const GameFonts& fonts, LevelScreen level)
    : engine_(engine), fonts_(fonts), level_(std::move(level)) {}

int GameSession::Run(const Plan& plan, std::ostream& out, std::ostream& err) {
    engine_.MakeCurrent();
    dataDir_ = plan.dataDir;
    notices_ = plan.notices;
    homeEnds_ = plan.homeEnds;
    // The level opens before the replay driver and the recorder are made, so a level that will not
    // open leaves no recording behind.
    if (auto problem = level_.open(engine_, plan.level)) {
        err << *problem << '\n';
        return 1;
    }
    if (plan.replay) replay_ = std::make_unique<ReplayDriver>(engine_, *plan.replay);
    if (plan.record) recorder_ = std::make_unique<InputRecorder>(engine_);
    std::optional<std::string> problem;
    bool failed = false;
    try {
        if (plan.window) {
            RunWindow();
        } else {
            failed = RunHeadless(plan, out);
        }
        // Taken before the quit is sent, so the picture shows the game as the last frame left it.
        if (plan.screenshot) problem = SaveScreenshot(*plan.screenshot);
        if (!plan.window) {  // the window has told the game already
            engine_.MakeCurrent();
            engine_.SendApplicationQuit();
        }
    } catch (const std::exception& e) {  // a bad replay or a failing window: say why, keep the recording
        problem = e.what();
    }
    // Problems are appended to one another, so a failed picture does not hide a recording that
    // could not be saved. The preferences are asked last, after the quit, which may have written
    // to them.
    if (auto unsaved = SaveRecording(plan)) problem = problem ? *problem + " " + *unsaved : *unsaved;
    if (auto store = StoreProblemSentence()) problem = problem ? *problem + " " + *store : *store;
    if (problem) {
        err << *problem << '\n';
        return 1;
    }
    if (plan.screenshot) out << "Picture saved to " << plan.screenshot->string() << ".\n";
    return failed ? 1 : 0;
}

void GameSession::BeforeFrame() {
    if (replay_) replay_->BeforeFrame();
    if (recorder_) recorder_->Capture();  // replayed events are recorded too
}

// Only a plan with homeEnds set ends on reaching the main screen; other sessions carry on there.
bool GameSession::WentHome() const { return homeEnds_ && engine_.GetActiveScene().name == GameConstants::MainScreen; }

// The first outcome is kept and not asked for again, together with the frame it came in. The
// notices are refreshed before that early return, so a write refused after the level's end still
// reaches the screen.
void GameSession::AfterFrame() {
    ++framesRun_;
    ShowNotices();
    if (outcome_) return;
    engine_.MakeCurrent();
    outcome_ = level_.outcome(engine_);
    if (outcome_) outcomeFrame_ = framesRun_;
}

// Returns true when the run counts as failed. A given --frames sets the limit; otherwise a picture
// without a replay gets just the settling time, and all other runs get the longest allowed.
bool GameSession::RunHeadless(const Plan& plan, std::ostream& out) {
    const long long limit = plan.frames.value_or(plan.screenshot && !plan.replay ? kSettleFrames : kLongestRunFrames);
    while (framesRun_ < limit && !engine_.QuitRequested()) {
        BeforeFrame();
        engine_.MakeCurrent();
        engine_.Frame(InputRecording::kFrameSeconds);
        AfterFrame();
        if (WentHome()) break;
        // Without a frame count, stop once the outcome's panel has had time to settle.
        if (outcome_ && !plan.frames && framesRun_ >= outcomeFrame_ + kSettleFrames) break;
    }
    if (outcome_) {
        out << *outcome_ << '\n';
    } else if (plan.replay && !engine::StopSignals::Received()) {
        // Whole seconds at 60 frames each: 150 frames are told as 2 s. A replay cut short by a
        // stop signal prints nothing here.
        out << "The level had no outcome after " << framesRun_ / 60 << " s of play.\n";
    }
    // A replay played to its end is a check of the recording: a loss or no outcome fails it. A
    // picture or a run of a set number of frames only shows where the play got to.
    const bool judged = plan.replay && !plan.frames && !plan.screenshot && level_.won;
    // An unjudged run never fails here, even when the level was lost.
    return judged && !(outcome_ && level_.won(engine_));
}

void GameSession::RunWindow() {
    SdlFrontEnd::Options options;
    options.fixedFrames = replay_ || recorder_;
    // Runs without a data dir (scenarios, the editor's tries) leave the player's window alone.
    std::optional<WindowMemory> memory;
    if (!dataDir_.empty()) memory.emplace(dataDir_);
    if (memory) {
        const WindowMemory::State kept = memory->Recall(WindowMemory::UsableArea());
        options.width = kept.width;
        options.height = kept.height;
        options.fullScreen = kept.fullScreen;
    }
    SdlFrontEnd front(engine_, fonts_, options);
    // The player's input is shut out while a recording plays, so that it cannot mix with the
    // replayed events. The beforeFrame hook below opens it again once the replay has finished, and
    // the player can go on from there.
    front.events().SetUserInputEnabled(!replay_);
    SdlFrontEnd::Hooks hooks;
    hooks.afterEvent = [this] {
        if (recorder_) recorder_->Capture();
    };
    hooks.beforeFrame = [this, &front] {
        BeforeFrame();
        if (replay_ && replay_->finished()) front.events().SetUserInputEnabled(true);
    };
    // AfterFrame runs from this hook, so it must stay even if no stop were wanted. Unlike the
    // headless loop, an outcome does not end a window's run, and the plan's frame count is not
    // looked at.
    hooks.stop = [this] {
        AfterFrame();
        return WentHome();
    };
    front.Run(hooks);
    if (!memory) return;
    const SDL_Point size = front.WindowedSize();
    // A size that cannot be kept is only logged; it does not change the exit code.
    if (auto problem = memory->Keep({size.x, size.y, front.FullScreen()})) {
        engine::Debug::Log("The window's size is not kept for the next start: " + *problem + ".");
    }
}

std::optional<std::string> GameSession::StoreProblemSentence() const {
    auto failure = engine::Prefs::Failure();
    if (!failure) return std::nullopt;
    return StoreProblem::Sentence(*failure, dataDir_);
}

// A window has no terminal to read: what err will say goes on the screen as well (and so into a
// picture of it).
void GameSession::ShowNotices() {
    engine_.MakeCurrent();
    std::string text;
    for (const auto& notice : notices_) text += (text.empty() ? "" : " ") + notice;
    if (auto store = StoreProblemSentence()) text += (text.empty() ? "" : " ") + *store;
    // Called after every frame, so the line is touched only when its text has changed.
    if (!text.empty() && MessageLine::Showing(engine_) != text) MessageLine::Show(engine_, text);
}

// Draws the scene anew on an offscreen canvas of the game's screen size instead of copying a
// window, so it works the same with and without one. The result is nothing, or the problem that
// Run reports.
std::optional<std::string> GameSession::SaveScreenshot(const std::filesystem::path& file) {
    engine_.MakeCurrent();
    OffscreenCanvas canvas(engine::Screen::width(), engine::Screen::height());
    SceneRenderer renderer(canvas.renderer(), fonts_, engine::Resources::AssetsDir() / "art");
    renderer.Render(engine::DisplayList::Collect(engine_));
    return canvas.SavePng(file);
}

std::optional<std::string> GameSession::SaveRecording(const Plan& plan) {
    if (!recorder_ || !plan.record) return std::nullopt;
    // Picks up input that arrived after the last frame's capture. Seed, level and version are then
    // filled in from the plan and the game, as a later replay takes its seed and, without --level,
    // its level from the file.
    recorder_->Capture();
    InputRecording recording = recorder_->recording();
    recording.seed = plan.seed;
    recording.level = plan.level;
    recording.version = GameConstants::GameVersion;
    // The error becomes a sentence here, because Run calls this outside its own try block and
    // joins the text to earlier problems.
    try {
        recording.Save(*plan.record);
    } catch (const InputRecordingError& e) {
        return e.what();
    }
    return std::nullopt;
}

}  // namespace huefall
