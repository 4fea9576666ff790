/*
 * Runs the editor's window on one level, from reading the catalogue to the last report on closing.
 * The document and session outlive the window: each pass of the loop builds a new engine and
 * screen on them, and trying the level ends that pass. The controller does not start the level
 * itself; it leaves a request that the loop acts on once the editor's engine is gone. Edits and
 * undo history therefore carry over from one try to the next.
 */
#include "editor/EditorWindow.h"

#include <optional>
#include <ostream>

#include <SDL.h>

#include "editor/CatalogueFile.h"
#include "editor/EditorController.h"
#include "editor/EditorError.h"
#include "editor/EditorScene.h"
#include "editor/EditorSession.h"
#include "editor/LayoutCheck.h"
#include "editor/ShareCode.h"
#include "engine/Engine.h"
#include "engine/StandardSystems.h"
#include "frontend/SdlFrontEnd.h"
#include "frontend/VideoDriver.h"
#include "text/GameFonts.h"

namespace huefall {
namespace {

// The record the editor starts from: the slot's own, or a fresh one after the episode's last.
Level StartRecord(const GameDataModel& catalogue, LevelId slot) {
    // Find throws for a slot the catalogue does not hold, and that is how a new level is
    // recognised.
    try {
        return *CatalogueFile::Find(catalogue, slot);
    } catch (const EditorError&) {
        Level fresh;
        fresh.LevelNumber = slot.level;
        fresh.Boosters = std::make_shared<Booster>();
        fresh.Boosters->BoosterUpdated = GameEnums::BoosterUpdated::NotUpdated;
        return fresh;
    }
}

// Both references are kept in the hooks, so session and tryRequest must outlive the controller.
void HookUp(EditorController& controller, EditorSession& session, std::optional<bool>& tryRequest) {
    controller.hooks.copyText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    controller.hooks.pasteText = [] {
        char* text = SDL_GetClipboardText();
        // SDL hands over a buffer that must be released with SDL_free, so the text is copied
        // first.
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    };
    // Only notes the request: playing from here would start the level inside a button callback of
    // an engine still running.
    controller.hooks.tryLevel = [&tryRequest](bool record) { tryRequest = record; };
    controller.hooks.save = [&session] { session.Save(); };
}

// Closing the window with edits not saved keeps them where the author can get them back.
void KeepUnsaved(const LevelDocument& document, std::ostream& out, std::ostream& err) {
    if (!document.Unsaved()) return;
    // No code is made for a level that fails the check, so its author gets just the warning.
    if (LayoutCheck::WhyUnplayable(document.level())) {
        err << "The level's changes were not saved.\n";
        return;
    }
    out << "The level's changes were not saved; its code, to paste into the editor or play with --play-code:\n"
        << ShareCode::Encode(document.level(), document.slot()) << '\n';
}

}  // namespace

// Expects options.edit to be set. The level is looked up before the display is opened, so a wrong
// slot or unreadable file is reported even where no window can be shown.
int EditorWindow::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    const auto file = options.catalogue.value_or(CatalogueFile::Packed());
    std::optional<LevelDocument> document;
    try {
        const GameDataModel catalogue = CatalogueFile::Load(file);
        const std::optional<LevelId> slot = *options.edit == "new" ? CatalogueFile::FirstOpenSlot(catalogue) : LevelId::Parse(*options.edit);
        if (!slot) {
            err << "--edit takes a level written E:L (like 0:3) or \"new\", not \"" << *options.edit << "\".\n";
            return 2;
        }
        // Called only for its exception: without it, StartRecord would answer a mistyped slot with
        // a fresh, empty level.
        if (*options.edit != "new") CatalogueFile::Find(catalogue, *slot);  // a level that exists was asked for
        document.emplace(StartRecord(catalogue, *slot), *slot, file);
    } catch (const EditorError& e) {
        err << e.what() << '\n';
        return 1;
    }
    if (!VideoDriver::OpenDisplay()) {
        err << "The editor needs a display. Without one, --export-level and --play-code still work.\n";
        return 1;
    }
    GameFonts fonts;
    fonts.Load();
    for (const std::string& problem : fonts.Errors()) err << problem << '\n';
    EditorSession session(*document);
    int status = 0;
    for (;;) {
        // Declared outside the inner block because it is read after the engine and the window in
        // that block are gone.
        std::optional<bool> tryRequest;
        {
            engine::Engine world;
            world.MakeCurrent();
            engine::InstallStandardSystems(world);
            EditorController& controller = EditorScene::Build(world, *document);
            HookUp(controller, session, tryRequest);
            // Shows the outcome of the last try; on the first pass the message is still empty.
            controller.Say(session.message());
            try {
                SdlFrontEnd front(world, fonts, {480, 800, false, false, "Huefall level editor"});
                // The last callback lets the front end stop as soon as a try has been requested.
                front.Run({{}, {}, [&tryRequest] { return tryRequest.has_value(); }});
            } catch (const std::exception& e) {
                err << e.what() << '\n';
                status = 1;
                // Leaves the outer loop but not the function, so unsaved edits are still reported
                // after the window has failed.
                break;
            }
        }
        if (!tryRequest) break;  // the window was closed
        session.Try(*tryRequest, fonts);
    }
    KeepUnsaved(*document, out, err);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
}

}  // namespace huefall
