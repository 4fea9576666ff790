#pragma once
#include <cstddef>
#include <string>

#include "data/PropertyBag.h"
#include "editor/EditCommand.h"

namespace huefall {

// Changes the properties of one object or spawner (a move, a turn, a colour...). It keeps the
// whole bag before and after, so undo restores the text exactly as it was written.
class ChangeRecord : public EditCommand {
public:
    ChangeRecord(std::string name, LevelPart part, size_t index, PropertyBag before, PropertyBag after)
        : name_(std::move(name)), part_(part), index_(index), before_(std::move(before)), after_(std::move(after)) {}
    void Do(LevelDocument& document) override;
    void Undo(LevelDocument& document) override;
    std::string Name() const override { return name_; }

private:
    std::string name_;
    LevelPart part_;
    size_t index_;
    PropertyBag before_;
    PropertyBag after_;
};

}  // namespace huefall
