#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/EditCommand.h"

namespace huefall {

class LevelDocument;

// The editing steps a level author takes, each applied to the document as one command that
// can be undone. Positions are world units, angles degrees. Indices outside the lists throw
// std::out_of_range; an unknown kind or level field throws std::invalid_argument.
class LevelEdits {
public:
    // Adds an object of the kind at (x, y) with the colour its kind names; returns its index.
    static size_t PlaceObject(LevelDocument& document, int kind, float x, float y);
    // Adds a spawner of basic balls of the colour at whole-unit (x, y); returns its index.
    static size_t PlaceSpawner(LevelDocument& document, int x, int y, int colour);
    static void Delete(LevelDocument& document, LevelPart part, size_t index);
    static void Move(LevelDocument& document, LevelPart part, size_t index, float x, float y);
    static void Rotate(LevelDocument& document, size_t index, int32_t angle);
    // Sets one property of an object or spawner ("color", "hintListType", ...) to the text.
    static void SetProperty(LevelDocument& document, LevelPart part, size_t index, const std::string& key,
                            const std::string& value);
    // The moving target of an object, or the exit of an entry pipe.
    static void SetSecondPoint(LevelDocument& document, size_t index, float x, float y, bool moving);
    static void SetLevelField(LevelDocument& document, const std::string& field, int32_t value);

    // A coordinate written the way the packed levels write it: "-0.7", "3", "0".
    static std::string NumberText(float value);
};

}  // namespace huefall
