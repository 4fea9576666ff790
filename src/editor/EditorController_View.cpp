/*
 * Draws the editor's state: each record becomes a marker on the play area, and the labels and
 * buttons follow the document. Refresh is the entry point, and Select ends in it, so a caller that
 * changes the selection needs no redraw of its own. Nothing is patched in place: the markers are
 * thrown away and built again from the document's property bags. Absent properties read as empty
 * text or 0, which lets half-finished records be drawn too.
 */
#include "editor/EditorController.h"

#include "data/GameConstants.h"
#include "data/TextParse.h"
#include "editor/LevelDocument.h"
#include "editor/ObjectKinds.h"
#include "engine/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/PlayFeel.h"
#include "scenes/UiKit.h"

namespace huefall {
namespace {

using C = GameConstants;
using engine::Color;
// Reference pixels per world unit: the 480 x 800 canvas shows the 6 x 10 play area.
constexpr float kPixelsPerUnit = 480.0f / (2 * PlayFeel::kWorldHalfWidth);

// The table has an entry for each of the colours 0 to 8 that LayoutCheck accepts; a number outside
// it draws white instead of reading past the end.
Color ColourOf(int colour) {
    static const Color kColours[] = {Color(0.85f, 0.85f, 0.85f), Color(0.9f, 0.15f, 0.15f), Color(0.95f, 0.85f, 0.1f),
                                     Color(0.15f, 0.75f, 0.2f),   Color(0.15f, 0.35f, 0.95f), Color(0.85f, 0.2f, 0.85f),
                                     Color(0.1f, 0.85f, 0.9f),    Color(0.1f, 0.1f, 0.1f),    Color(1.0f, 0.55f, 0.1f)};
    return colour >= 0 && colour < 9 ? kColours[colour] : Color(1, 1, 1);
}

std::string Text(const PropertyBag& bag, const char* key) {
    const std::string* text = bag.Find(key);
    return text ? *text : "";
}

// An absent key arrives here as empty text, and text that does not parse gives 0, which puts the
// marker at the centre line.
float FloatOf(const PropertyBag& bag, const char* key) { return ParseFloatText(Text(bag, key)).value_or(0.0f); }
int IntOf(const PropertyBag& bag, const char* key) { return ParseInt32Text(Text(bag, key)).value_or(0); }

// The play area's centre is the origin in both systems. At 80 pixels per unit, x = 3 lands on 240,
// the right edge of the 480-pixel canvas.
engine::Vector2 Pixels(float x, float y) { return {x * kPixelsPerUnit, y * kPixelsPerUnit}; }

// The pictures take no pointer, so a press on a marker counts as a press on the level.
void Marker(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, Color colour,
            const std::string& label, bool selected) {
    // Made before the marker itself so that it lies behind; being 10 pixels larger, it shows as a
    // white rim 5 pixels wide on each side.
    if (selected) UiKit::Picture(parent, name + "Selected", at, {size.x + 10, size.y + 10}, Color(1, 1, 1))->raycastTarget = false;
    UiKit::Picture(parent, name, at, size, colour)->raycastTarget = false;
    engine::Text* text = UiKit::Label(parent, name + "Label", at, {size.x + 40, size.y}, label, 12);
    // Chooses readable text by the sum of the channels: near-black 7 sums to 0.3 and gets white,
    // yellow 2 sums to 1.9 and gets black.
    text->color = colour.r + colour.g + colour.b < 1.2f ? Color(1, 1, 1) : Color(0, 0, 0);
}

}  // namespace

void EditorController::Say(const std::string& sentence) {
    if (auto* label = statusLabel.Get()) label->text = sentence;
}

// Any change of selection also disarms a pending target click, which was meant for the object
// selected before.
void EditorController::Select(std::optional<Selection> selection) {
    selection_ = selection;
    targetArmed_ = false;
    Refresh();
}

// The values are shown as the document stores them, so an absent property leaves a gap in the
// sentence. The selection's index must still be valid, which is why steps that remove records
// clear it first.
std::string EditorController::SelectionText() const {
    if (!selection_) return "Nothing selected: drag an object, or place one.";
    const PropertyBag& bag = document->Bag(selection_->part, selection_->index);
    if (selection_->part == LevelPart::Spawners) {
        return "Spawner " + std::to_string(selection_->index + 1) + ": balls " + Text(bag, C::SpawnItemType) + ", colour " +
               Text(bag, C::SpawnItemColor) + " at " + Text(bag, C::SpawnItemXpos) + ", " + Text(bag, C::SpawnItemYpos);
    }
    return ObjectKinds::Name(IntOf(bag, C::NonBoosterTypeName)) + " at " + Text(bag, C::NonBoosterXpos) + ", " +
           Text(bag, C::NonBoosterYpos) + ", " + Text(bag, C::NonBoosterAngle) + " deg, colour " + Text(bag, C::NonBoosterColor) +
           ", hint " + Text(bag, C::HintListType) + (Text(bag, C::NonBoosterIsMoving) == "true" ? ", moving" : "");
}

void EditorController::DrawRecords() {
    if (!recordsHolder) return;
    // All markers hang under one node, so destroying it removes the whole former drawing at once.
    if (auto* old = records_.Get()) engine::Destroy(old);
    engine::GameObject* records = UiKit::Node(recordsHolder.Get(), "Records", {0, 0}, {480, 800});
    records_ = records;
    for (size_t i = 0; i < document->Count(LevelPart::Objects); ++i) {
        const PropertyBag& bag = document->Bag(LevelPart::Objects, i);
        const int type = IntOf(bag, C::NonBoosterTypeName);
        const bool selected = selection_ && selection_->part == LevelPart::Objects && selection_->index == i;
        // The second point matters for moving objects and for kinds with an exit, the same two
        // cases in which LayoutCheck tests it. Its marker is made first, so the object's own lies
        // over it where they meet.
        if (Text(bag, C::NonBoosterIsMoving) == "true" || ObjectKinds::HasExit(type)) {
            Marker(records, "Target" + std::to_string(i), Pixels(FloatOf(bag, C::NonBoosterMovingPosx), FloatOf(bag, C::NonBoosterMovingPosy)),
                   {12, 12}, Color(0.5f, 0.5f, 0.5f, 0.6f), "", false);
        }
        Marker(records, "Object" + std::to_string(i), Pixels(FloatOf(bag, C::NonBoosterXpos), FloatOf(bag, C::NonBoosterYpos)),
               ObjectKinds::Footprint(type), ColourOf(IntOf(bag, C::NonBoosterColor)),
               std::to_string(type), selected);
    }
    for (size_t i = 0; i < document->Count(LevelPart::Spawners); ++i) {
        const PropertyBag& bag = document->Bag(LevelPart::Spawners, i);
        const bool selected = selection_ && selection_->part == LevelPart::Spawners && selection_->index == i;
        // The label counts from 1, as the selection text and LayoutCheck's sentences do, while the
        // node's name keeps the index from 0.
        Marker(records, "Spawner" + std::to_string(i), Pixels(FloatOf(bag, C::SpawnItemXpos), FloatOf(bag, C::SpawnItemYpos)), {20, 20},
               ColourOf(IntOf(bag, C::SpawnItemColor)), "S" + std::to_string(i + 1), selected);
    }
}

void EditorController::Refresh() {
    // Without a document there is nothing to draw, so a call before the scene has set one does
    // nothing.
    if (!document) return;
    DrawRecords();
    if (auto* button = undoButton.Get()) button->interactable = document->history().CanUndo();
    if (auto* button = redoButton.Get()) button->interactable = document->history().CanRedo();
    // A focused field is left alone; otherwise a redraw would overwrite a name while it is being
    // typed.
    if (auto* field = kindField.Get(); field && !field->isFocused()) field->SetText(ObjectKinds::Name(kind_));
    if (auto* label = selectionLabel.Get()) {
        label->text = SelectionText() + "\nLevel " + document->slot().ToString() + ", buckets " + std::to_string(document->level().BucketCount);
    }
}

}  // namespace huefall
