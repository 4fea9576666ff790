#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/Level.h"
#include "data/PropertyBag.h"
#include "editor/EditHistory.h"
#include "replay/LevelId.h"

namespace huefall {

// One level open in the editor: a private copy of the catalogue's record, edited only through
// commands (so every step can be undone), and saved back into the catalogue file it came from.
class LevelDocument {
public:
    // A copy of the record; the catalogue keeps its own.
    LevelDocument(const Level& record, LevelId slot, std::filesystem::path catalogue);

    const Level& level() const { return *level_; }
    LevelId slot() const { return slot_; }
    const std::filesystem::path& catalogueFile() const { return catalogue_; }

    size_t Count(LevelPart part) const;
    const PropertyBag& Bag(LevelPart part, size_t index) const;  // throws std::out_of_range

    void Apply(std::unique_ptr<EditCommand> command);
    bool Undo() { return history_.Undo(*this); }
    bool Redo() { return history_.Redo(*this); }
    const EditHistory& history() const { return history_; }

    // Why the level could not be played as it stands, or nothing.
    std::optional<std::string> Problem() const;
    // Writes the level into the catalogue file in its exact written form; throws EditorError.
    void Save();
    // Whether the level differs from what was opened or last saved.
    bool Unsaved() const;

    // What the commands change. Each throws std::out_of_range for an index outside the list.
    void Insert(LevelPart part, size_t index, PropertyBag bag);
    PropertyBag Remove(LevelPart part, size_t index);
    void Replace(LevelPart part, size_t index, PropertyBag bag);
    Level& MutableLevel() { return *level_; }

private:
    std::shared_ptr<Level> level_;
    LevelId slot_;
    std::filesystem::path catalogue_;
    EditHistory history_;
    std::string saved_;  // the level's JSON when opened or last saved
};

}  // namespace huefall
