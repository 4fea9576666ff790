/*
 * Moves each command between two stacks: Undo takes the newest from done_ to undone_, and Redo
 * takes it back.
 */
#include "editor/EditHistory.h"

namespace huefall {

void EditHistory::Apply(std::unique_ptr<EditCommand> command, LevelDocument& document) {
    // Runs before the stacks change, so a command that throws here is not recorded and the redo
    // steps remain.
    command->Do(document);
    done_.push_back(std::move(command));
    undone_.clear();
}

bool EditHistory::Undo(LevelDocument& document) {
    if (done_.empty()) return false;
    auto command = std::move(done_.back());
    done_.pop_back();
    command->Undo(document);
    undone_.push_back(std::move(command));
    return true;
}

bool EditHistory::Redo(LevelDocument& document) {
    if (undone_.empty()) return false;
    auto command = std::move(undone_.back());
    undone_.pop_back();
    command->Do(document);
    done_.push_back(std::move(command));
    return true;
}

}  // namespace huefall
