#pragma once
#include <cstddef>

#include "data/PropertyBag.h"
#include "editor/EditCommand.h"

namespace huefall {

// Puts a new object or spawner into its list at `index`.
class PlaceRecord : public EditCommand {
public:
    PlaceRecord(LevelPart part, size_t index, PropertyBag bag) : part_(part), index_(index), bag_(std::move(bag)) {}
    void Do(LevelDocument& document) override;
    void Undo(LevelDocument& document) override;
    std::string Name() const override { return "place"; }

private:
    LevelPart part_;
    size_t index_;
    PropertyBag bag_;
};

}  // namespace huefall
