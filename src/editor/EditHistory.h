#pragma once
#include <memory>
#include <string>
#include <vector>

#include "editor/EditCommand.h"

namespace huefall {

// The undo and redo stacks of one document. A new step clears what could be redone.
class EditHistory {
public:
    void Apply(std::unique_ptr<EditCommand> command, LevelDocument& document);
    bool Undo(LevelDocument& document);  // false when there is nothing to undo
    bool Redo(LevelDocument& document);
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    std::string NextUndoName() const { return done_.empty() ? "" : done_.back()->Name(); }

private:
    std::vector<std::unique_ptr<EditCommand>> done_;
    std::vector<std::unique_ptr<EditCommand>> undone_;
};

}  // namespace huefall
