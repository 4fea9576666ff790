/*
 * Turns pointer and key input into selections and editing steps. Each Update first checks that
 * there is a document and that the kind field is not being typed in, then handles keys, then the
 * pointer. A press picks the nearest record or, when a target is armed, sets the selected object's
 * second point; a release after a drag moves the record. Distances and positions are in world
 * units, and selection_, targetArmed_ and dragging_ carry the state from one frame to the next.
 */
#include "editor/EditorController.h"

#include <cmath>

#include "data/GameConstants.h"
#include "data/TextParse.h"
#include "editor/LevelDocument.h"
#include "editor/LevelEdits.h"
#include "editor/ObjectKinds.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"

namespace huefall {
namespace {

using C = GameConstants;
constexpr float kPickRadius = 0.4f;
constexpr float kGrid = 0.05f;

// Rounds to the nearest grid step: 1.23 / 0.05 is 24.6, which rounds to 25 and gives 1.25.
float Snap(float value) { return std::round(value / kGrid) * kGrid; }

float FloatOf(const PropertyBag& bag, const char* key) {
    const std::string* text = bag.Find(key);
    return text ? ParseFloatText(*text).value_or(0.0f) : 0.0f;
}

}  // namespace

void EditorController::Start() { Refresh(); }

void EditorController::Update() {
    if (!document) return;
    // Without this, backspace in the field would also delete the selected record. The pointer is
    // skipped as well while the field has focus.
    if (auto* field = kindField.Get(); field && field->isFocused()) return;  // the keys are typing
    HandleKeys();
    HandlePointer();
}

engine::Vector2 EditorController::PointerWorld() const {
    const engine::Touch touch = engine::Input::GetTouch(0);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    return {world.x, world.y};
}

std::optional<EditorController::Selection> EditorController::HitTest(engine::Vector2 world) const {
    std::optional<Selection> best;
    // Starting at the pick radius means that anything farther away never becomes a candidate.
    float bestDistance = kPickRadius;
    auto consider = [&](LevelPart part, size_t index, float x, float y) {
        const float distance = std::hypot(x - world.x, y - world.y);
        // Less-or-equal lets the later record win a tie. Spawners are considered after objects, so
        // a spawner beats an object at the same point.
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = Selection{part, index};
        }
    };
    for (size_t i = 0; i < document->Count(LevelPart::Objects); ++i) {
        const PropertyBag& bag = document->Bag(LevelPart::Objects, i);
        consider(LevelPart::Objects, i, FloatOf(bag, C::NonBoosterXpos), FloatOf(bag, C::NonBoosterYpos));
    }
    for (size_t i = 0; i < document->Count(LevelPart::Spawners); ++i) {
        const PropertyBag& bag = document->Bag(LevelPart::Spawners, i);
        consider(LevelPart::Spawners, i, FloatOf(bag, C::SpawnItemXpos), FloatOf(bag, C::SpawnItemYpos));
    }
    return best;
}

void EditorController::HandlePointer() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        // A press on a button or field must not also change the selection behind it.
        if (engine::Input::IsPointerOverUI()) return;
        const engine::Vector2 world = PointerWorld();
        if (targetArmed_ && selection_ && selection_->part == LevelPart::Objects) {
            const int type = ParseInt32Text(*document->Bag(LevelPart::Objects, selection_->index).Find(C::NonBoosterTypeName)).value_or(0);
            LevelEdits::SetSecondPoint(*document, selection_->index, Snap(world.x), Snap(world.y), !ObjectKinds::HasExit(type));
            // An armed target is good for one press; this press neither selects nor starts a drag.
            targetArmed_ = false;
            Refresh();
            return;
        }
        Select(HitTest(world));
        dragging_ = selection_.has_value();
        dragStart_ = world;
    } else if (touch.phase == engine::TouchPhase::Ended && dragging_) {
        dragging_ = false;
        const engine::Vector2 world = PointerWorld();
        // A release within one grid step of the press counts as a click and adds no move to the
        // history. The selection is checked again because a key may have cleared it during the
        // drag.
        if (std::hypot(world.x - dragStart_.x, world.y - dragStart_.y) < kGrid || !selection_) return;
        LevelEdits::Move(*document, selection_->part, selection_->index, Snap(world.x), Snap(world.y));
        Refresh();
    }
}

void EditorController::HandleKeys() {
    const bool ctrl = engine::Input::GetKey("left ctrl") || engine::Input::GetKey("right ctrl");
    const bool shift = engine::Input::GetKey("left shift") || engine::Input::GetKey("right shift");
    if (ctrl && engine::Input::GetKeyDown("z")) shift ? Redo() : Undo();
    if (ctrl && engine::Input::GetKeyDown("y")) Redo();
    if (ctrl && engine::Input::GetKeyDown("s")) Save();
    if (ctrl && engine::Input::GetKeyDown("c")) CopyCode();
    if (ctrl && engine::Input::GetKeyDown("v")) PasteCode();
    if (engine::Input::GetKeyDown("delete") || engine::Input::GetKeyDown("backspace")) DeleteSelected();
}

}  // namespace huefall
