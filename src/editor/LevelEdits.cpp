/*
 * Turns each authoring step into one command on the document, so a single undo takes it back
 * whole. The placing methods build a full property bag and append it; moving, rotating and setting
 * properties go through Change, which compares the bag before and after and applies nothing when
 * they are equal. Values are stored as text, and positions and colours are not range-checked here;
 * LayoutCheck holds those limits.
 */
#include "editor/LevelEdits.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "data/GameConstants.h"
#include "editor/ChangeLevelField.h"
#include "editor/ChangeRecord.h"
#include "editor/DeleteRecord.h"
#include "editor/LevelDocument.h"
#include "editor/ObjectKinds.h"
#include "editor/PlaceRecord.h"

namespace huefall {
namespace {

using C = GameConstants;

// One step that sets several keys of one bag.
void Change(LevelDocument& document, const char* name, LevelPart part, size_t index,
            std::initializer_list<std::pair<const char*, std::string>> values) {
    // Bag returns a reference into the document, so a copy is taken; the command then receives
    // both versions.
    PropertyBag before = document.Bag(part, index);
    PropertyBag after = before;
    for (const auto& [key, value] : values) after.Set(key, value);
    if (after == before) return;  // nothing to undo
    document.Apply(std::make_unique<ChangeRecord>(name, part, index, std::move(before), std::move(after)));
}

}  // namespace

std::string LevelEdits::NumberText(float value) {
    // Negative zero compares equal to zero, so this assignment replaces it with plain 0.
    if (value == 0.0f) value = 0.0f;  // no "-0"
    char text[32];
    // Without a given precision, to_chars writes the shortest text that reads back as the same
    // float: -0.7f gives "-0.7" and 3 gives "3".
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

size_t LevelEdits::PlaceObject(LevelDocument& document, int kind, float x, float y) {
    if (!ObjectKinds::IsKnown(kind)) throw std::invalid_argument("no object kind " + std::to_string(kind));
    // The keys in the order the packed levels write them.
    PropertyBag bag{{C::NonBoosterTypeName, std::to_string(kind)},
                    {C::NonBoosterColor, std::to_string(static_cast<int>(ObjectKinds::ColourOf(kind)))},
                    {C::NonBoosterXpos, NumberText(x)},
                    {C::NonBoosterYpos, NumberText(y)},
                    {C::NonBoosterAngle, "0"},
                    {C::NonBoosterMovingPosx, "0"},
                    {C::NonBoosterMovingPosy, "0"},
                    {C::NonBoosterIsMoving, "false"},
                    {C::HintListType, "0"}};
    // The count before adding is the new record's index: with 5 objects placed, the sixth gets 5.
    const size_t index = document.Count(LevelPart::Objects);
    document.Apply(std::make_unique<PlaceRecord>(LevelPart::Objects, index, std::move(bag)));
    return index;
}

size_t LevelEdits::PlaceSpawner(LevelDocument& document, int x, int y, int colour) {
    PropertyBag bag{{C::SpawnItemType, "0"},
                    {C::SpawnItemColor, std::to_string(colour)},
                    {C::SpawnItemXpos, std::to_string(x)},
                    {C::SpawnItemYpos, std::to_string(y)}};
    const size_t index = document.Count(LevelPart::Spawners);
    document.Apply(std::make_unique<PlaceRecord>(LevelPart::Spawners, index, std::move(bag)));
    return index;
}

void LevelEdits::Delete(LevelDocument& document, LevelPart part, size_t index) {
    document.Bag(part, index);  // throws for an index outside the list before anything changes
    document.Apply(std::make_unique<DeleteRecord>(part, index));
}

void LevelEdits::Move(LevelDocument& document, LevelPart part, size_t index, float x, float y) {
    if (part == LevelPart::Objects) {
        Change(document, "move", part, index, {{C::NonBoosterXpos, NumberText(x)}, {C::NonBoosterYpos, NumberText(y)}});
    } else {
        // LayoutCheck requires whole units for spawners. lround takes halves away from zero: 1.5
        // becomes 2 and -2.5 becomes -3. Moving a spawner from x 1 to 1.4 with y unchanged adds no
        // step.
        Change(document, "move", part, index,
               {{C::SpawnItemXpos, std::to_string(std::lround(x))}, {C::SpawnItemYpos, std::to_string(std::lround(y))}});
    }
}

void LevelEdits::Rotate(LevelDocument& document, size_t index, int32_t angle) {
    // The remainder keeps the sign: 450 becomes 90, -450 becomes -90 and 360 becomes 0.
    Change(document, "rotate", LevelPart::Objects, index, {{C::NonBoosterAngle, std::to_string(angle % 360)}});
}

void LevelEdits::SetProperty(LevelDocument& document, LevelPart part, size_t index, const std::string& key,
                             const std::string& value) {
    Change(document, "set property", part, index, {{key.c_str(), value}});
}

void LevelEdits::SetSecondPoint(LevelDocument& document, size_t index, float x, float y, bool moving) {
    // The three keys change in one step, so an undo cannot leave a new target with the old moving
    // flag.
    Change(document, "set second point", LevelPart::Objects, index,
           {{C::NonBoosterMovingPosx, NumberText(x)}, {C::NonBoosterMovingPosy, NumberText(y)},
            {C::NonBoosterIsMoving, moving ? "true" : "false"}});
}

void LevelEdits::SetLevelField(LevelDocument& document, const std::string& field, int32_t value) {
    auto command = std::make_unique<ChangeLevelField>(document, field, value);
    // The command is already built but is dropped here when the field holds the value, so setting
    // it again adds no undo step.
    if (ChangeLevelField::Read(document.level(), field) == value) return;
    document.Apply(std::move(command));
}

}  // namespace huefall
