#pragma once
#include <string>

namespace huefall {

class LevelDocument;

// The two record lists of a level that the editor edits.
enum class LevelPart { Objects, Spawners };

// One editing step: Do and Undo leave the document exactly as it was before the other.
class EditCommand {
public:
    virtual ~EditCommand() = default;
    virtual void Do(LevelDocument& document) = 0;
    virtual void Undo(LevelDocument& document) = 0;
    // "move", "rotate", ...: shown beside the undo button.
    virtual std::string Name() const = 0;
};

}  // namespace huefall
