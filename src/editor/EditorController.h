#pragma once
#include <functional>
#include <optional>
#include <string>

#include "editor/EditCommand.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace huefall {

class LevelDocument;

// The editor screen's controller: the pointer selects, drags and places the level's objects and
// spawners, the buttons and keys run the editing steps on the document, and the view is drawn
// again after each. What the window does (clipboard, trying the level, saving the solution) comes
// in through the hooks, so the screen runs headless in tests as well.
class EditorController : public engine::Behaviour {
public:
    struct Hooks {
        std::function<void(const std::string&)> copyText;
        std::function<std::string()> pasteText;
        std::function<void(bool record)> tryLevel;  // the level is playable when it is called
        std::function<void()> save;                  // throws EditorError
    };
    struct Selection {
        LevelPart part;
        size_t index;
    };

    LevelDocument* document = nullptr;
    Hooks hooks;
    // Filled by the scene.
    engine::Handle<engine::Button> undoButton, redoButton;
    engine::Handle<engine::InputField> kindField;  // shows the chosen kind; takes a typed name or number
    engine::Handle<engine::Text> statusLabel, selectionLabel;
    engine::Handle<engine::GameObject> recordsHolder;  // under the bars: the markers are drawn here

    void Start() override;
    void Update() override;

    // The button operations.
    void Undo();
    void Redo();
    void NextKind(int step);
    void ChooseKind(const std::string& text);  // a kind name (any letter case) or number
    void PlaceKind();
    void PlaceSpawner();
    void Turn();
    void CycleColour();
    void ToggleMoving();
    void ArmTarget();
    void CycleHint();
    void CycleBall();
    void DeleteSelected();
    void ChangeBuckets(int step);
    void Save();
    void CopyCode();
    void PasteCode();
    void Try(bool record);

    void Refresh();  // draws the records again and sets the buttons and labels
    void Say(const std::string& sentence);
    int kind() const { return kind_; }
    const std::optional<Selection>& selection() const { return selection_; }
    void Select(std::optional<Selection> selection);

private:
    void HandlePointer();
    void HandleKeys();
    std::optional<Selection> HitTest(engine::Vector2 world) const;
    engine::Vector2 PointerWorld() const;
    void DrawRecords();
    std::string SelectionText() const;
    void Cycle(const char* key, int count, const char* name);

    int kind_ = 0;
    std::optional<Selection> selection_;
    bool targetArmed_ = false;
    bool dragging_ = false;
    engine::Vector2 dragStart_;
    engine::Handle<engine::GameObject> records_;
};

}  // namespace huefall
