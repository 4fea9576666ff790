/*
 * Runs the command-line tools for making, trying and editing levels. Run checks that the options
 * fit together, switches preferences to memory and hands over to Export, PlayCode or the editor
 * window. PlayCode turns a share code into a session plan step by step: level, then window or
 * headless, then replay, then seed, where later choices depend on earlier ones. Expected failures
 * become a sentence on the error stream and an exit code.
 */
#include "editor/LevelTools.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <random>

#include "data/Json.h"
#include "editor/CatalogueFile.h"
#include "editor/CodePlay.h"
#include "editor/EditorError.h"
#include "editor/EditorWindow.h"
#include "editor/LayoutCheck.h"
#include "editor/ShareCode.h"
#include "editor/ShareCodeError.h"
#include "editor/ShareableLevel.h"
#include "engine/MemoryPrefs.h"
#include "engine/Prefs.h"
#include "frontend/VideoDriver.h"
#include "launch/GameLauncher.h"
#include "launch/GameSession.h"
#include "launch/LevelScreen.h"
#include "replay/InputRecordingError.h"

namespace huefall {
namespace {

std::filesystem::path CatalogueOf(const CommandLine& options) { return options.catalogue.value_or(CatalogueFile::Packed()); }

// Without a display nobody can play: a code of a packed level as it stands shows that level's
// recorded solution; any other code runs without input.
void UseSolutionIfSame(GameSession::Plan& plan, const ShareCode::Decoded& decoded, std::ostream& out) {
    // Any exception inside the try, such as an unreadable catalogue or recording, ends in the run
    // without input instead of failing the command.
    const auto file = InputRecording::SolutionFile(decoded.slot);
    try {
        const auto packed = CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), decoded.slot);
        // Compares just the shareable content, so a difference in other fields of the catalogue
        // record does not prevent the match. The recording fits only an identical layout.
        if (ShareableLevel::ToJson(*packed) == ShareableLevel::ToJson(*decoded.level) && std::filesystem::exists(file)) {
            plan.replay = InputRecording::Load(file);
            out << "Playing the code with the recorded solution of " << decoded.slot.ToString() << ".\n";
            return;
        }
    } catch (const std::exception&) {
        // no packed level or solution to compare with: no input
    }
    out << "The code's level has no recorded solution: it runs without input.\n";
}

}  // namespace

int LevelTools::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    // Counts the commands given: none makes 0 and two make 2, and both are refused.
    if ((options.exportLevel ? 1 : 0) + (options.playCode ? 1 : 0) + (options.edit ? 1 : 0) != 1) {
        err << "Give one of --export-level, --play-code and --edit at a time.\n";
        return 2;
    }
    if (options.playNext || options.level) {
        err << "--export-level, --play-code and --edit name their own level; leave out --level and --play-next.\n";
        return 2;
    }
    // Has to come before the dispatch, so that the chosen command starts with the memory backend
    // in place.
    engine::Prefs::UseBackend(std::make_shared<engine::MemoryPrefs>());
    if (options.exportLevel) return Export(options, out, err);
    if (options.playCode) return PlayCode(options, out, err);
    return EditorWindow::Run(options, out, err);
}

int LevelTools::Export(const CommandLine& options, std::ostream& out, std::ostream& err) {
    try {
        const auto level = CatalogueFile::Find(CatalogueFile::Load(CatalogueOf(options)), *options.exportLevel);
        // ShareCode::Decode makes the same check, so a level that fails here would give a code
        // nobody could open.
        if (auto why = LayoutCheck::WhyUnplayable(*level)) {
            err << "Level " << options.exportLevel->ToString() << " cannot be shared. " << *why << '\n';
            return 1;
        }
        out << ShareCode::Encode(*level, *options.exportLevel) << '\n';
        return 0;
    } catch (const EditorError& e) {
        err << e.what() << '\n';
        return 1;
    }
}

int LevelTools::PlayCode(const CommandLine& options, std::ostream& out, std::ostream& err) {
    ShareCode::Decoded decoded;
    GameSession::Plan plan;
    try {
        decoded = ShareCode::Decode(*options.playCode);
        if (options.replay) plan.replay = InputRecording::Load(*options.replay);
    } catch (const ShareCodeError& e) {
        err << e.what() << '\n';
        return 1;
    } catch (const InputRecordingError& e) {
        err << e.what() << '\n';
        return 1;
    }
    plan.level = decoded.slot;
    plan.record = options.record;
    plan.screenshot = options.screenshot;
    plan.frames = options.frames;
    // Asking for a screenshot rules out a window, even without --headless.
    plan.window = !options.headless && !options.screenshot;
    if (plan.window && !VideoDriver::OpenDisplay()) {
        out << "No display found: running headless.\n";
        plan.window = false;
        // A replay given on the command line takes precedence over the recorded solution.
        if (!plan.replay) UseSolutionIfSame(plan, decoded, out);
    }
    if (!plan.window) VideoDriver::UseOffscreen();
    // Chosen last because UseSolutionIfSame may have set the replay, whose own seed it needs to
    // come out the same. Otherwise --seed decides; without it a window gets a random seed and a
    // headless run gets 1, so repeated headless runs start alike.
    plan.seed = plan.replay ? plan.replay->seed : options.seed.value_or(plan.window ? std::random_device{}() : 1u);

    // The opener ignores the id it is handed and opens the decoded level, which it holds by
    // reference; decoded must therefore live until the session ends.
    return GameLauncher::RunSession(
        plan, {[&decoded](engine::Engine& e, LevelId) { return CodePlay::Open(e, decoded); }, LevelScreen::Outcome, LevelScreen::Won}, out, err);
}

}  // namespace huefall
