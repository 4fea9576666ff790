/*
 * Opens the level screen on a decoded share code by copying the code's level into the catalogue
 * record at its slot. Find returns the shared record, so CopyContent changes the catalogue passed
 * to put.
 */
#include "editor/CodePlay.h"

#include "editor/CatalogueFile.h"
#include "editor/EditorError.h"
#include "editor/ShareableLevel.h"
#include "launch/LevelScreen.h"

namespace huefall {

std::optional<std::string> CodePlay::Open(engine::Engine& engine, const ShareCode::Decoded& decoded) {
    std::optional<std::string> problem;
    auto put = [&](GameDataModel& catalogue) {
        try {
            ShareableLevel::CopyContent(*decoded.level, *CatalogueFile::Find(catalogue, decoded.slot));
        } catch (const EditorError& e) {
            problem = std::string("The code's level ") + decoded.slot.ToString() + " has no place in this game: " + e.what();
        }
    };
    auto opened = LevelScreen::OpenWith(engine, decoded.slot, put);
    // A missing slot is reported ahead of whatever OpenWith returned.
    return problem ? problem : opened;
}

}  // namespace huefall
