/*
 * Carries out the editor's buttons as steps on the level document. A step on a record stops early
 * without a fitting selection; otherwise it reads the record's property text, hands the new value
 * to LevelEdits, and redraws through Refresh or Select. Steps that remove or replace records clear
 * the selection, because it is an index into a list that has just changed. The document must be
 * set before these methods are called.
 */
#include "editor/EditorController.h"

#include "data/GameConstants.h"
#include "data/TextParse.h"
#include "editor/EditorError.h"
#include "editor/LevelDocument.h"
#include "editor/LevelEdits.h"
#include "editor/ObjectKinds.h"
#include "editor/ReplaceContent.h"
#include "editor/ShareCode.h"
#include "editor/ShareCodeError.h"

namespace huefall {
namespace {
using C = GameConstants;

// A missing key and text that is not a number both read as 0, so a record without the property
// starts its cycle from 0.
int IntOf(const PropertyBag& bag, const char* key) {
    const std::string* text = bag.Find(key);
    return text ? ParseInt32Text(*text).value_or(0) : 0;
}
}  // namespace

// The selection goes because the undone step may have removed its record or shifted the indices.
// With nothing to undo, selection and view stay as they are.
void EditorController::Undo() {
    if (document->Undo()) Select(std::nullopt);
}

void EditorController::Redo() {
    if (document->Redo()) Select(std::nullopt);
}

void EditorController::NextKind(int step) {
    // Adding the count keeps the left side of % from going negative: kind 0 with step -1 gives
    // Count() - 1, the last kind.
    kind_ = (kind_ + step + ObjectKinds::Count()) % ObjectKinds::Count();
    Refresh();
}

// An unknown text keeps the old kind, and Refresh then puts that kind's name back in the field.
// Empty text, or the name already shown, brings no complaint.
void EditorController::ChooseKind(const std::string& text) {
    if (auto kind = ObjectKinds::FromText(text)) {
        kind_ = *kind;
    } else if (!text.empty() && text != ObjectKinds::Name(kind_)) {
        Say("There is no object kind \"" + text + "\": type a name like RedBucket, or a number from 0 to " +
            std::to_string(ObjectKinds::Count() - 1) + ".");
    }
    Refresh();
}

// The index that PlaceObject returns becomes the selection, so the next tool acts on the new
// object.
void EditorController::PlaceKind() { Select(Selection{LevelPart::Objects, LevelEdits::PlaceObject(*document, kind_, 0, 0)}); }

void EditorController::PlaceSpawner() { Select(Selection{LevelPart::Spawners, LevelEdits::PlaceSpawner(*document, 0, 4, 0)}); }

void EditorController::Turn() {
    if (!selection_ || selection_->part != LevelPart::Objects) return Say("Select an object to turn.");
    const int angle = IntOf(document->Bag(LevelPart::Objects, selection_->index), C::NonBoosterAngle);
    LevelEdits::Rotate(*document, selection_->index, angle + 15);
    Refresh();
}

// Steps a whole-number property through 0 to count - 1: with count 9, 7 becomes 8 and 8 becomes 0.
// The counts passed in match the ranges LayoutCheck accepts.
void EditorController::Cycle(const char* key, int count, const char* name) {
    if (!selection_) return Say(std::string("Select an object or spawner to change its ") + name + ".");
    const int value = IntOf(document->Bag(selection_->part, selection_->index), key);
    LevelEdits::SetProperty(*document, selection_->part, selection_->index, key, std::to_string((value + 1) % count));
    Refresh();
}

void EditorController::CycleColour() { Cycle(C::NonBoosterColor, 9, "colour"); }

// Only a spawner is refused here; with nothing selected, Cycle says its own sentence.
void EditorController::CycleHint() {
    if (selection_ && selection_->part == LevelPart::Spawners) return Say("Hint groups are for objects.");
    Cycle(C::HintListType, 9, "hint group");
}

void EditorController::CycleBall() {
    if (!selection_ || selection_->part != LevelPart::Spawners) return Say("Select a spawner to change its balls.");
    Cycle(C::SpawnItemType, 5, "ball kind");
}

void EditorController::ToggleMoving() {
    if (!selection_ || selection_->part != LevelPart::Objects) return Say("Select an object to make it move.");
    const PropertyBag& bag = document->Bag(LevelPart::Objects, selection_->index);
    const std::string* moving = bag.Find(C::NonBoosterIsMoving);
    // An absent or unreadable value counts as not moving, so the first press writes "true".
    const bool now = moving && ParseBoolText(*moving).value_or(false);
    LevelEdits::SetProperty(*document, LevelPart::Objects, selection_->index, C::NonBoosterIsMoving, now ? "false" : "true");
    Refresh();
}

void EditorController::ArmTarget() {
    if (!selection_ || selection_->part != LevelPart::Objects) return Say("Select an object, then set its target.");
    // Select clears this flag, so the target must be armed after the object is selected, and
    // choosing another object disarms it.
    targetArmed_ = true;
    Say("Click where the object moves to (or where the entry pipe lets balls out).");
}

void EditorController::DeleteSelected() {
    if (!selection_) return;
    LevelEdits::Delete(*document, selection_->part, selection_->index);
    Select(std::nullopt);
}

void EditorController::ChangeBuckets(int step) {
    // Zero is allowed while editing, though LayoutCheck asks for at least one bucket before the
    // level can be played.
    LevelEdits::SetLevelField(*document, "BucketCount", std::max(0, document->level().BucketCount + step));
    Refresh();
}

void EditorController::Save() {
    try {
        if (hooks.save) hooks.save();
        else document->Save();
        // An unplayable level is saved all the same; its problem is only added to the sentence.
        const auto problem = document->Problem();
        Say("Saved to " + document->catalogueFile().string() + "." +
            (problem ? " The level cannot be played yet: " + *problem : ""));
    } catch (const EditorError& e) {
        Say(e.what());
    }
}

void EditorController::CopyCode() {
    if (auto problem = document->Problem()) return Say("No code yet: " + *problem);
    if (hooks.copyText) hooks.copyText(ShareCode::Encode(document->level(), document->slot()));
    Say("The level's code is on the clipboard.");
}

void EditorController::PasteCode() {
    const std::string text = hooks.pasteText ? hooks.pasteText() : "";
    try {
        // Decoding comes before Apply, so a bad code throws while the document is still untouched.
        // The code's slot is used only in the message; the content goes in as one undoable
        // command.
        const ShareCode::Decoded decoded = ShareCode::Decode(text);
        document->Apply(std::make_unique<ReplaceContent>(*decoded.level));
        Select(std::nullopt);
        Say("Pasted the level of " + decoded.slot.ToString() + "; undo takes it back.");
    } catch (const ShareCodeError& e) {
        Say(e.what());
    }
}

void EditorController::Try(bool record) {
    if (auto problem = document->Problem()) return Say("The level cannot be played yet. " + *problem);
    if (hooks.tryLevel) hooks.tryLevel(record);
}

}  // namespace huefall
