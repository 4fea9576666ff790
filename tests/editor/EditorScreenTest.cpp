/*
 * Drives the whole editor screen through its buttons, keys, touches and text field, and checks the
 * document behind it. The fixture builds the scene on a copied catalogue and replaces the window's
 * hooks, so that copied text and requests to try a level land in its own members. Tests then act
 * through the harness and compare the level as JSON, the status line or the saved file. Undo runs
 * through most of them as the proof that an action was recorded as one step.
 */
#include <gtest/gtest.h>

#include <string>

#include "EditorFiles.h"
#include "data/Json.h"
#include "editor/CatalogueFile.h"
#include "editor/EditorController.h"
#include "editor/EditorScene.h"
#include "editor/LevelDocument.h"
#include "editor/ShareCode.h"
#include "engine/EngineHarness.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace huefall {
namespace {

// The editor screen on a copy of the packed catalogue, with the window's hooks recorded.
class EditorScreen : public testing::Test {
protected:
    // The order matters: the scene is built on the document, so the document must exist first, and
    // the hooks are set on the controller that Build returns. The closing step runs the scene once
    // before a test touches it.
    void SetUp() override {
        const LevelId slot{0, 3};
        document_.emplace(*CatalogueFile::Find(CatalogueFile::Load(copy_.file()), slot), slot, copy_.file());
        controller_ = &EditorScene::Build(h_.engine(), *document_);
        controller_->hooks.copyText = [this](const std::string& text) { clipboard_ = text; };
        controller_->hooks.pasteText = [this] { return clipboard_; };
        controller_->hooks.tryLevel = [this](bool record) { tried_ = record; };
        h_.Step();
    }

    bool Interactable(const std::string& path) { return h_.Require(path).GetComponent<engine::Button>()->interactable; }
    std::string Status() { return h_.Require("Canvas/Status").GetComponent<engine::Text>()->text; }
    // The JSON is a snapshot, so a value taken before an edit can be compared with the level
    // afterwards.
    Json Level() { return Json(document_->level()); }
    // All keys go down before the step, so the screen sees them held together as one chord. The
    // second step lets it see the release before the next chord.
    void Keys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) h_.input().KeyDown(key);
        h_.Step();
        for (const char* key : keys) h_.input().KeyUp(key);
        h_.Step();
    }

    test::CatalogueCopy copy_;
    engine::EngineHarness h_;
    std::optional<LevelDocument> document_;
    EditorController* controller_ = nullptr;
    std::string clipboard_;
    // Empty until the tryLevel hook is called, then the record flag it was given. This tells "not
    // tried" apart from "tried without recording".
    std::optional<bool> tried_;
};

TEST_F(EditorScreen, UndoAndRedoAreGreyedWhenThereIsNothingToTakeBack) {
    EXPECT_FALSE(Interactable("Canvas/TopBar/Undo"));
    EXPECT_FALSE(Interactable("Canvas/TopBar/Redo"));
    const Json before = Level();
    // The count before placing is also the index of the object placed next, because new objects go
    // at the end.
    const size_t placed = document_->Count(LevelPart::Objects);
    h_.PressButton("Canvas/Palette/Next");
    h_.PressButton("Canvas/Palette/Place");
    EXPECT_EQ(document_->Count(LevelPart::Objects), placed + 1);
    EXPECT_EQ(*document_->Bag(LevelPart::Objects, placed).Find("type"), "1");
    EXPECT_TRUE(Interactable("Canvas/TopBar/Undo"));
    h_.PressButton("Canvas/TopBar/Undo");
    EXPECT_EQ(Level(), before);
    EXPECT_FALSE(Interactable("Canvas/TopBar/Undo"));
    EXPECT_TRUE(Interactable("Canvas/TopBar/Redo"));
}

TEST_F(EditorScreen, CtrlZUndoesAndCtrlShiftZRedoes) {
    const Json before = Level();
    // Turn works on the selected object, so the selection comes first.
    controller_->Select(EditorController::Selection{LevelPart::Objects, 0});
    h_.PressButton("Canvas/Tools/Turn");
    const Json turned = Level();
    ASSERT_NE(turned, before);
    Keys({"left ctrl", "z"});
    EXPECT_EQ(Level(), before);
    // Shift is the only difference from the undo chord, so a handler that ignored it would undo
    // here instead of redoing.
    Keys({"left ctrl", "left shift", "z"});
    EXPECT_EQ(Level(), turned);
}

TEST_F(EditorScreen, DraggingAnObjectMovesItOnTheGrid) {
    // Object 2 of 0:3 is the vertical bar: grabbed a little off its centre.
    const auto& bar = document_->Bag(LevelPart::Objects, 2);
    // The position is copied into floats before the drag, because the touches below change the
    // record it comes from.
    const float x = std::stof(*bar.Find("positonX")), y = std::stof(*bar.Find("positonY"));
    h_.TouchDownWorld({x + 0.05f, y + 0.05f});
    h_.TouchMoveWorld({1.0f, -1.0f});
    // The release point is off the grid: x 1.52 must be stored as "1.5" and y -1.01 as "-1".
    h_.TouchUpWorld({1.52f, -1.01f});
    EXPECT_EQ(*document_->Bag(LevelPart::Objects, 2).Find("positonX"), "1.5");
    EXPECT_EQ(*document_->Bag(LevelPart::Objects, 2).Find("positonY"), "-1");
    EXPECT_EQ(document_->history().NextUndoName(), "move");
}

TEST_F(EditorScreen, ACopiedCodePastesBackAndADamagedOneIsRefusedWithItsReason) {
    h_.PressButton("Canvas/TopBar/Copy");
    ASSERT_FALSE(clipboard_.empty());
    EXPECT_EQ(ShareCode::Decode(clipboard_).slot, (LevelId{0, 3}));

    const Json before = Level();
    // The code comes from another level, 0:8, while the document is for 0:3. Pasting must replace
    // the content, here with two spawners, and a single undo must bring the old level back.
    clipboard_ = ShareCode::Encode(*CatalogueFile::Find(CatalogueFile::Load(copy_.file()), {0, 8}), {0, 8});
    h_.PressButton("Canvas/TopBar/Paste");
    EXPECT_NE(Level(), before);
    EXPECT_EQ(document_->Count(LevelPart::Spawners), 2u);
    h_.PressButton("Canvas/TopBar/Undo");
    EXPECT_EQ(Level(), before);

    // Cutting seven characters off the end leaves a code that must be refused as a whole, with the
    // level unchanged.
    clipboard_ = clipboard_.substr(0, clipboard_.size() - 7);
    h_.PressButton("Canvas/TopBar/Paste");
    EXPECT_NE(Status().find("damaged"), std::string::npos) << Status();
    EXPECT_EQ(Level(), before);
}

TEST_F(EditorScreen, AnUnplayableLevelIsNotTriedAndSaysWhy) {
    // The level places two buckets and this raises the number asked for to three, so Try must be
    // refused without calling the hook. FewerBuckets brings the two numbers back into agreement,
    // and Record then passes true.
    h_.PressButton("Canvas/Palette/MoreBuckets");
    h_.PressButton("Canvas/TopBar/Try");
    EXPECT_FALSE(tried_.has_value());
    EXPECT_NE(Status().find("asks for 3 buckets but places 2"), std::string::npos) << Status();
    h_.PressButton("Canvas/Palette/FewerBuckets");
    h_.PressButton("Canvas/TopBar/Record");
    EXPECT_EQ(tried_, true);
}

TEST_F(EditorScreen, SaveWritesTheCatalogueFile) {
    const std::string original = test::ReadAll(copy_.file());
    controller_->Select(EditorController::Selection{LevelPart::Spawners, 0});
    const std::string colour = *document_->Bag(LevelPart::Spawners, 0).Find("color");
    h_.PressButton("Canvas/Tools/Colour");
    const std::string changed = *document_->Bag(LevelPart::Spawners, 0).Find("color");
    ASSERT_NE(changed, colour);
    h_.PressButton("Canvas/TopBar/Save");
    EXPECT_NE(Status().find("Saved to"), std::string::npos) << Status();
    // The colour is read from the file again, not from the document, so this fails if Save only
    // updated memory.
    const auto saved = CatalogueFile::Find(CatalogueFile::Load(copy_.file()), {0, 3});
    EXPECT_EQ(*saved->ItemsList->Spawnee->at(0)->SpawnItemProperties.Find("color"), changed);
    EXPECT_FALSE(document_->Unsaved());
    // Undo after a save is still possible; saving once more must give the original bytes.
    h_.PressButton("Canvas/TopBar/Undo");
    h_.PressButton("Canvas/TopBar/Save");
    EXPECT_EQ(test::ReadAll(copy_.file()), original);
}

TEST_F(EditorScreen, AKindIsChosenByItsTypedName) {
    struct Typed {
        const char* text;
        int kind;
        const char* says;
    };
    // The rows depend on their order: the refused name in the third must leave kind 12, chosen by
    // the second, in place.
    for (const Typed& typed : {Typed{"cyangear", 31, ""}, Typed{"12", 12, ""}, Typed{"Rainbow", 12, "no object kind \"Rainbow\""}}) {
        auto* field = h_.Require("Canvas/Palette/Kind").GetComponent<engine::InputField>();
        field->ActivateInputField();
        // The field is emptied first, so text from the previous row cannot mix with what is typed
        // now.
        field->SetText("");
        h_.input().TextInput(typed.text);
        h_.Step();
        Keys({"return"});
        EXPECT_EQ(controller_->kind(), typed.kind) << typed.text;
        EXPECT_NE(Status().find(typed.says), std::string::npos) << Status();
    }
    // The refused name must not affect placing either: the new object is of kind 12 and takes that
    // kind's own colour, "4".
    const size_t placed = document_->Count(LevelPart::Objects);
    h_.PressButton("Canvas/Palette/Place");
    EXPECT_EQ(*document_->Bag(LevelPart::Objects, placed).Find("type"), "12");
    EXPECT_EQ(*document_->Bag(LevelPart::Objects, placed).Find("color"), "4") << "a blue bucket is blue";
}

TEST_F(EditorScreen, EveryObjectAndSpawnerHasAMarker) {
    for (size_t i = 0; i < document_->Count(LevelPart::Objects); ++i) {
        EXPECT_NE(h_.Find("Canvas/Area/Records/Object" + std::to_string(i)), nullptr) << i;
    }
    EXPECT_NE(h_.Find("Canvas/Area/Records/Spawner0"), nullptr);
    h_.PressButton("Canvas/Palette/Spawner");
    // The step lets the screen catch up with the new record before its marker is looked up. The
    // second name checked shows that a new spawner is also selected.
    h_.Step();
    EXPECT_NE(h_.Find("Canvas/Area/Records/Spawner1"), nullptr);
    EXPECT_NE(h_.Find("Canvas/Area/Records/Spawner1Selected"), nullptr);
}

}  // namespace
}  // namespace huefall
