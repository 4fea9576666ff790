/*
 * Builds the editor's screen in code on a 480 x 800 canvas and ties it to one controller. The play
 * area comes first, so the bars and text lines made after it lie over the level's markers. Button
 * callbacks call the controller, and the controller reaches back through the handles stored in it
 * here. Those handles and the document have to be in place before the closing Refresh, which fills
 * the labels and sets the undo and redo buttons.
 */
#include "editor/EditorScene.h"

#include <functional>
#include <string>

#include "editor/EditorController.h"
#include "engine/Engine.h"
#include "engine/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/PlayFeel.h"
#include "scenes/UiKit.h"

namespace huefall {
namespace {

using engine::Color;
constexpr float kBarWidth = 480;

// Here x is the centre of the button's cell and width the whole cell; the button is 4 pixels
// narrower, which leaves the gap between neighbours.
engine::Button* Tool(engine::GameObject* bar, const std::string& name, float x, float width, const std::string& text,
                     std::function<void()> onClick) {
    engine::Button* button = UiKit::MakeButton(bar, name, {x, 0}, {width - 4, 40}, std::move(onClick));
    UiKit::Label(&button->gameObject(), "Text", {0, 0}, {width - 4, 40}, text, 14)->color = Color(1, 1, 1);
    return button;
}

// Buttons spread evenly over a bar.
std::vector<engine::Button*> Bar(engine::GameObject* bar, std::vector<std::pair<std::string, std::function<void()>>> tools) {
    std::vector<engine::Button*> buttons;
    const float width = kBarWidth / static_cast<float>(tools.size());
    for (size_t i = 0; i < tools.size(); ++i) {
        // The 0.5 moves from a cell's left edge to its centre. With seven tools a cell is about
        // 68.6 wide, so the centres run from about -205.7 to 205.7.
        const float x = -kBarWidth / 2 + width * (static_cast<float>(i) + 0.5f);
        // The list was taken by value, so its callbacks can be moved into the buttons.
        buttons.push_back(Tool(bar, tools[i].first, x, width, tools[i].first, std::move(tools[i].second)));
    }
    return buttons;
}

constexpr engine::Color kStripColour{0.08f, 0.09f, 0.15f, 0.9f};

// The callbacks hold the controller by reference, so it must live as long as the buttons; both
// belong to the same scene.
void BuildTopBar(engine::GameObject* canvas, EditorController& c) {
    // Centred on 376 and 48 high, the bar covers 352 to 400 and so touches the canvas's top edge.
    engine::GameObject* bar = UiKit::Node(canvas, "TopBar", {0, 376}, {kBarWidth, 48});
    auto buttons = Bar(bar, {{"Undo", [&c] { c.Undo(); }},
                             {"Redo", [&c] { c.Redo(); }},
                             {"Try", [&c] { c.Try(false); }},
                             {"Record", [&c] { c.Try(true); }},
                             {"Save", [&c] { c.Save(); }},
                             {"Copy", [&c] { c.CopyCode(); }},
                             {"Paste", [&c] { c.PasteCode(); }}});
    // These indices follow the order of the list above: a tool put in before Redo would shift
    // them, and Refresh would then enable the wrong button.
    c.undoButton = buttons[0];
    c.redoButton = buttons[1];
}

void BuildPalette(engine::GameObject* canvas, EditorController& c) {
    engine::GameObject* bar = UiKit::Node(canvas, "Palette", {0, 330}, {kBarWidth, 44});
    // The cells are placed by hand and must not overlap. This one covers -240 to -192; from Next
    // on they join without a break at 40, 116, 184 and 216, and B+ ends at 240, the edge of the
    // bar.
    Tool(bar, "Previous", -216, 48, "<", [&c] { c.NextKind(-1); });
    engine::Image* box = UiKit::Picture(bar, "Kind", {-100, 0}, {176, 38}, Color(1, 1, 1));
    auto* field = box->gameObject().AddComponent<engine::InputField>();
    field->characterLimit = 48;
    field->textComponent = UiKit::Label(&box->gameObject(), "Text", {0, 0}, {172, 38}, "", 13);
    // Typed text goes to ChooseKind, whose Refresh then writes the chosen kind's name back into
    // the field.
    field->onEndEdit.AddListener([&c](std::string text) { c.ChooseKind(text); });
    c.kindField = field;
    Tool(bar, "Next", 16, 48, ">", [&c] { c.NextKind(1); });
    Tool(bar, "Place", 78, 76, "Place", [&c] { c.PlaceKind(); });
    Tool(bar, "Spawner", 150, 68, "Spawner", [&c] { c.PlaceSpawner(); });
    Tool(bar, "FewerBuckets", 200, 32, "B-", [&c] { c.ChangeBuckets(-1); });
    Tool(bar, "MoreBuckets", 228, 24, "B+", [&c] { c.ChangeBuckets(1); });
}

// No handles are kept for these buttons: they stay enabled, and the controller decides at the
// press whether the selection fits.
void BuildTools(engine::GameObject* canvas, EditorController& c) {
    engine::GameObject* bar = UiKit::Node(canvas, "Tools", {0, -376}, {kBarWidth, 48});
    Bar(bar, {{"Turn", [&c] { c.Turn(); }},
              {"Colour", [&c] { c.CycleColour(); }},
              {"Moving", [&c] { c.ToggleMoving(); }},
              {"Target", [&c] { c.ArmTarget(); }},
              {"Hint", [&c] { c.CycleHint(); }},
              {"Ball", [&c] { c.CycleBall(); }},
              {"Delete", [&c] { c.DeleteSelected(); }}});
}

// A line of text on a strip of its own, over the level's markers, so a marker under it never
// hides or muddles the words.
engine::Text* TextLine(engine::GameObject* canvas, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    UiKit::Picture(canvas, name + "Strip", at, size, kStripColour)->raycastTarget = false;
    // The text is 20 pixels narrower than its strip, which leaves a margin of 10 on each side.
    return UiKit::Label(canvas, name, at, {size.x - 20, size.y}, "", 13);
}

}  // namespace

EditorController& EditorScene::Build(engine::Engine& engine, LevelDocument& document) {
    // The calls that create objects below take no engine, so the one to build into has to be made
    // current first.
    engine.MakeCurrent();
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().localPosition = {0, 0, -10};
    // An orthographic size is half the view's height: 5 units for the 10-unit play area, which
    // matches the canvas's 800 pixels at 80 to a unit.
    camera->AddComponent<engine::Camera>()->orthographicSize = PlayFeel::kWorldHalfHeight;
    engine::GameObject* canvas = engine::CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* holder = UiKit::Node(canvas, "Area", {0, 0}, {480, 800});
    // The play area's backdrop takes no pointer: a press on it is a press on the level.
    UiKit::Cover(holder, "Backdrop", Color(0.12f, 0.14f, 0.22f))->raycastTarget = false;
    auto* controller = engine::CreateGameObject("Editor")->AddComponent<EditorController>();
    controller->document = &document;
    controller->recordsHolder = holder;
    BuildTopBar(canvas, *controller);
    BuildPalette(canvas, *controller);
    BuildTools(canvas, *controller);
    // This strip spans -347 to -297, just above the tool bar, and the status strip 264 to 304,
    // just under the palette.
    controller->selectionLabel = TextLine(canvas, "Selection", {0, -322}, {480, 50});
    controller->statusLabel = TextLine(canvas, "Status", {0, 284}, {480, 40});
    controller->selectionLabel->color = Color(1, 1, 1);
    controller->statusLabel->color = Color(1, 0.9f, 0.5f);
    controller->Refresh();
    return *controller;
}

}  // namespace huefall
