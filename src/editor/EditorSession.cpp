/*
 * Plays the document's level in an engine of its own and keeps what comes back: a sentence for the
 * status line and perhaps a recorded solution. The document is put into the loaded catalogue's
 * slot for the run, so a level can be tried before it is saved. A recording travels through a
 * temporary file into the pending solution, and Save writes that after the level.
 */
#include "editor/EditorSession.h"

#include <sstream>
#include <unistd.h>

#include "editor/CatalogueFile.h"
#include "editor/EditorError.h"
#include "editor/ShareableLevel.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/StandardSystems.h"
#include "launch/GameSession.h"
#include "launch/LevelScreen.h"
#include "replay/InputRecordingError.h"

namespace huefall {
namespace {

// The level screen on the packed catalogue, with the document's level in its slot.
std::optional<std::string> OpenDocument(engine::Engine& engine, const LevelDocument& document) {
    std::optional<std::string> problem;
    // A slot already in the catalogue gets the document's content; for a new one Find throws, and
    // the level is put in instead. A failure there is kept in problem, because the callback
    // returns nothing.
    auto put = [&](GameDataModel& catalogue) {
        try {
            ShareableLevel::CopyContent(document.level(), *CatalogueFile::Find(catalogue, document.slot()));
        } catch (const EditorError&) {
            try {
                CatalogueFile::Put(catalogue, document.slot(), document.level());
            } catch (const EditorError& e) {
                problem = e.what();
            }
        }
    };
    auto opened = LevelScreen::OpenWith(engine, document.slot(), put);
    // A failure to place the level goes first, since whatever was opened then did not hold the
    // document's content.
    return problem ? problem : opened;
}

}  // namespace

void EditorSession::Try(bool record, const GameFonts& fonts) {
    GameSession::Plan plan;
    plan.level = document_.slot();
    plan.window = true;
    plan.seed = 1;
    plan.homeEnds = true;
    // The process id in the name keeps two editors running at once from sharing a recording.
    const auto recording = std::filesystem::temp_directory_path() / ("huefall-editor-" + std::to_string(::getpid()) + ".json");
    if (record) plan.record = recording;
    engine::Engine world;
    world.MakeCurrent();
    engine::InstallStandardSystems(world);
    engine::Random::InitState(plan.seed);
    // The opener ignores the level id it is given, so the session opens the document's level each
    // time it asks.
    GameSession session(world, fonts, {[this](engine::Engine& e, LevelId) { return OpenDocument(e, document_); }, LevelScreen::Outcome, LevelScreen::Won});
    std::ostringstream out, err;
    const int code = session.Run(plan, out, err);
    message_ = code == 0 ? "Played " + document_.slot().ToString() + "." : err.str();
    // A run can end without leaving a recording; the message about the run then stands.
    if (!record || !std::filesystem::exists(recording)) return;
    try {
        KeepSolution(InputRecording::Load(recording));
        message_ = "Recorded a solution; Save writes it with the level.";
    } catch (const InputRecordingError& e) {
        message_ = e.what();
    }
    // Reached whether or not the recording could be read, so the temporary file goes in both
    // cases.
    std::error_code ignored;
    std::filesystem::remove(recording, ignored);
}

void EditorSession::Save() {
    // The level goes first: if this throws, the solution stays pending for the next save.
    document_.Save();
    if (!solution_) return;
    const auto file = CatalogueFile::SolutionFile(document_.catalogueFile(), document_.slot());
    // The error code keeps create_directories from throwing a filesystem error, which callers
    // prepared for EditorError would not catch.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    try {
        solution_->Save(file);
    } catch (const InputRecordingError& e) {
        throw EditorError(std::string("The level was saved, but its solution was not: ") + e.what());
    }
    // Dropped only after it was written, so a failed write can be tried again with the next save.
    solution_.reset();
}

}  // namespace huefall
