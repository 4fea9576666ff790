#pragma once
#include <cstddef>

#include "data/PropertyBag.h"
#include "editor/EditCommand.h"

namespace huefall {

// Takes an object or spawner out of its list; undo puts it back in its place.
class DeleteRecord : public EditCommand {
public:
    DeleteRecord(LevelPart part, size_t index) : part_(part), index_(index) {}
    void Do(LevelDocument& document) override;
    void Undo(LevelDocument& document) override;
    std::string Name() const override { return "delete"; }

private:
    LevelPart part_;
    size_t index_;
    PropertyBag removed_;
};

}  // namespace huefall
