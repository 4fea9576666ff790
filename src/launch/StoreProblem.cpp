/*
 * Turns a preferences failure, or a damaged file already moved away, into one sentence for the
 * player. Both methods only build text and touch no file.
 */
#include "launch/StoreProblem.h"

namespace huefall {

std::string StoreProblem::Sentence(const engine::PrefsFailure& failure, const std::filesystem::path& dataDir) {
    const std::string dir = dataDir.string();
    if (failure.kind == engine::PrefsFailure::Kind::Write) {
        return "Your progress could not be saved in " + dir + " (" + failure.reason +
               "): close any other Huefall that uses this folder and make sure it can be written to, or play with "
               "another folder given by --data-dir.";
    }
    // Damage gets its own advice because a restart sets the file aside, while for other read
    // failures the player is told to close other copies first.
    if (failure.damaged) {
        return "Your saved progress in " + dir + " could not be read (" + failure.reason +
               "): start the game again to set the damaged file aside and begin afresh, or play with another folder "
               "given by --data-dir.";
    }
    return "Your saved progress in " + dir + " could not be read (" + failure.reason +
           "): close any other Huefall that uses this folder and start the game again, or play with another folder "
           "given by --data-dir.";
}

// Shows only the file name of movedTo and says "in that folder", so movedTo has to lie directly in
// dataDir.
std::string StoreProblem::SetAside(const std::filesystem::path& movedTo, const std::filesystem::path& dataDir) {
    return "Your saved progress in " + dataDir.string() + " was damaged and could not be read, so it was kept as " +
           movedTo.filename().string() + " in that folder and the game starts afresh.";
}

}  // namespace huefall
