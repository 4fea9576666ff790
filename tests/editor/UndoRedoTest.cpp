/*
 * Checks that edits to a level document can be undone and redone exactly. The table test takes one
 * edit at a time through edit, undo and redo, comparing the whole level as JSON and asking the
 * history at each stage what it can still do. Two further tests cover the history itself: a new
 * edit after an undo drops the redo, and edits that change nothing or fail leave no step.
 */
#include <functional>

#include <gtest/gtest.h>

#include "data/Json.h"
#include "editor/CatalogueFile.h"
#include "editor/LevelDocument.h"
#include "editor/LevelEdits.h"

namespace huefall {
namespace {

// One row of the table. The edit must change packed level 0:5 and must count as a single step,
// because the test undoes once and then expects an empty history.
struct Step {
    const char* name;
    std::function<void(LevelDocument&)> edit;
};

// Compares the whole level and not just the edited field, so a side effect that undo leaves behind
// also shows up.
Json DocumentJson(const LevelDocument& document) { return Json(document.level()); }

class UndoRedo : public testing::TestWithParam<Step> {};

TEST_P(UndoRedo, UndoRestoresTheDocumentAndRedoTheEdit) {
    const LevelId slot{0, 5};
    LevelDocument document(*CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), slot), slot, "unused.json");
    const Json before = DocumentJson(document);
    // A freshly opened document has no history, which is what lets the later CanUndo checks speak
    // for this one edit.
    EXPECT_FALSE(document.history().CanUndo());

    GetParam().edit(document);
    const Json after = DocumentJson(document);
    // Stops here if the edit had no effect, since the comparisons after undo and redo would then
    // pass without proving anything.
    ASSERT_NE(after, before) << "the edit changed nothing";
    EXPECT_TRUE(document.history().CanUndo());
    EXPECT_FALSE(document.history().CanRedo());

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(DocumentJson(document), before);
    // One undo has to empty the history, even for an edit that sets several values at once, such
    // as SetSecondPoint.
    EXPECT_FALSE(document.history().CanUndo());
    EXPECT_TRUE(document.history().CanRedo());

    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(DocumentJson(document), after);
    EXPECT_FALSE(document.history().CanRedo());
}

// Part numbers must exist in level 0:5 and the new values must differ from the packed ones, or the
// row stops at the "changed nothing" check. The rows cover placing, moving, rotating, deleting and
// setting values. SetLevelField takes both plain level fields, such as BucketCount, and the
// allowance of a booster, such as Glue.
INSTANTIATE_TEST_SUITE_P(
    EachCommandKind, UndoRedo,
    testing::Values(
        Step{"PlaceObject", [](LevelDocument& d) { LevelEdits::PlaceObject(d, 26, 1.5f, 0.5f); }},
        Step{"PlaceSpawner", [](LevelDocument& d) { LevelEdits::PlaceSpawner(d, 1, 4, 2); }},
        Step{"MoveObject", [](LevelDocument& d) { LevelEdits::Move(d, LevelPart::Objects, 0, -1.5f, 2.25f); }},
        Step{"MoveSpawner", [](LevelDocument& d) { LevelEdits::Move(d, LevelPart::Spawners, 1, -2, 4); }},
        Step{"Rotate", [](LevelDocument& d) { LevelEdits::Rotate(d, 1, 45); }},
        Step{"DeleteFirstObject", [](LevelDocument& d) { LevelEdits::Delete(d, LevelPart::Objects, 0); }},
        Step{"DeleteSpawner", [](LevelDocument& d) { LevelEdits::Delete(d, LevelPart::Spawners, 0); }},
        Step{"Colour", [](LevelDocument& d) { LevelEdits::SetProperty(d, LevelPart::Objects, 2, "color", "5"); }},
        Step{"HintGroup", [](LevelDocument& d) { LevelEdits::SetProperty(d, LevelPart::Objects, 2, "hintListType", "6"); }},
        Step{"NewKey", [](LevelDocument& d) { LevelEdits::SetProperty(d, LevelPart::Spawners, 0, "friction", "2"); }},
        Step{"MovingTarget", [](LevelDocument& d) { LevelEdits::SetSecondPoint(d, 0, 2, -1, true); }},
        Step{"BucketCount", [](LevelDocument& d) { LevelEdits::SetLevelField(d, "BucketCount", 1); }},
        Step{"Instruction", [](LevelDocument& d) { LevelEdits::SetLevelField(d, "InstructionType", 4); }},
        Step{"BoosterAllowance", [](LevelDocument& d) { LevelEdits::SetLevelField(d, "Glue", 3); }}),
    [](const testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

TEST(UndoRedoHistory, ANewEditClearsWhatCouldBeRedone) {
    const LevelId slot{0, 2};
    LevelDocument document(*CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), slot), slot, "unused.json");
    LevelEdits::Rotate(document, 0, 90);
    document.Undo();
    ASSERT_TRUE(document.history().CanRedo());
    // The undone rotation is waiting to be redone when this move arrives. Redoing it afterwards
    // would apply it to a level it was not made for, so the history must forget it.
    LevelEdits::Move(document, LevelPart::Objects, 0, 1, 1);
    EXPECT_FALSE(document.history().CanRedo());
    // With nothing to redo, Redo reports false instead of throwing.
    EXPECT_FALSE(document.Redo());
    EXPECT_EQ(document.history().NextUndoName(), "move");
}

TEST(UndoRedoHistory, AnEditThatChangesNothingIsNoStep) {
    const LevelId slot{0, 2};
    LevelDocument document(*CatalogueFile::Find(CatalogueFile::Load(CatalogueFile::Packed()), slot), slot, "unused.json");
    const std::string x = *document.Bag(LevelPart::Objects, 0).Find("positonX");
    const std::string y = *document.Bag(LevelPart::Objects, 0).Find("positonY");
    // Writes back the text that is already there. Recording it would give the user an undo step
    // with no visible effect.
    LevelEdits::SetProperty(document, LevelPart::Objects, 0, "positonX", x);
    EXPECT_FALSE(document.history().CanUndo());
    // A part number past the end and an unknown field name are both refused by an exception, and
    // the check after them shows that a failed edit leaves no step.
    EXPECT_THROW(LevelEdits::Delete(document, LevelPart::Objects, 99), std::out_of_range);
    EXPECT_THROW(LevelEdits::SetLevelField(document, "Gold", 1), std::invalid_argument);
    EXPECT_FALSE(document.history().CanUndo());
}

}  // namespace
}  // namespace huefall
